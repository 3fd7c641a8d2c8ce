#include "app/options.h"

#include <charconv>
#include <stdexcept>

namespace app {
namespace {

template <typename T>
T ParseNumber(const std::string& option, const std::string& text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(option + ": expected a whole number, got '" + text + "'");
    return value;
}

} // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(arg + ": missing value");
            return args[++i];
        };
        if (arg == "--headless") options.headless = true;
        else if (arg == "--frames") {
            options.frames = ParseNumber<long>(arg, value());
            if (*options.frames < 0) throw std::invalid_argument("--frames: must not be negative");
        }
        else if (arg == "--data-dir") options.dataDir = value();
        else if (arg == "--seed") options.seed = ParseNumber<std::uint32_t>(arg, value());
        else if (arg == "--clear") options.clear = true;
        else if (arg == "--help" || arg == "-h") options.help = true;
        else throw std::invalid_argument("unknown option '" + arg + "'");
    }
    return options;
}

std::string UsageText() {
    return "usage: corvane [options]\n"
           "  --headless         no window and no sound\n"
           "  --frames N         stop after N frames\n"
           "  --data-dir DIR     persistent data folder (preferences, device id)\n"
           "  --seed N           seed of the random source (default: from the clock)\n"
           "  --clear            erase the saved progress at start\n"
           "  --help             this text\n";
}

} // namespace app
