/*
 * Turns the argument list into an Options value in two stages. A single pass matches each argument
 * against the known names, takes the following argument where an option needs a value, and checks
 * that value's own range. Rules between options are tested after the pass, so the order on the
 * command line does not matter. Every rejection is a std::invalid_argument, so a caller gets
 * either a complete Options or an exception.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/data/data_limits.h"

namespace app {
namespace {

// T sets the accepted range: with std::uint32_t a leading minus is refused, while int and long let
// it through, so the callers test the sign themselves.
template <typename T>
T ParseNumber(const std::string& option, const std::string& text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: from_chars reports an error for empty text, a leading space or an
    // overflow, but it accepts "12x" as 12 and merely stops at the x. Comparing end with the end
    // of the text rejects such leftovers.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(option + ": expected a whole number, got '" + text + "'");
    return value;
}

} // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Each call consumes one argument: it moves i onto the value, and the loop's own ++i then
        // steps past it. With "--frames 10 --stats", i goes from 0 to 1 here and to 2 in the loop.
        // The value is taken as it stands, even if it looks like an option, so "--record --stats"
        // records to a file called "--stats". arg stays bound to the option's own element, so
        // messages still name the option after i has moved.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(arg + ": missing value");
            return args[++i];
        };
        if (arg == "--headless") options.headless = true;
        else if (arg == "--frames") {
            options.frames = ParseNumber<long>(arg, value());
            // Zero passes here, unlike --at-frame and --levels, which start at 1.
            if (*options.frames < 0) throw std::invalid_argument("--frames: must not be negative");
        }
        else if (arg == "--data-dir") options.dataDir = value();
        else if (arg == "--seed") options.seed = ParseNumber<std::uint32_t>(arg, value());
        else if (arg == "--clear") options.clear = true;
        else if (arg == "--scene") options.scene = value();
        else if (arg == "--level") {
            options.level = ParseNumber<int>(arg, value());
            if (*options.level < 0) throw std::invalid_argument("--level: levels count from 0");
        }
        else if (arg == "--location") {
            options.location = ParseNumber<int>(arg, value());
            if (*options.location < 0) throw std::invalid_argument("--location: locations count from 0");
        }
        else if (arg == "--record") options.record = value();
        else if (arg == "--replay") options.replay = value();
        else if (arg == "--screenshot") options.screenshot = value();
        else if (arg == "--at-frame") {
            options.atFrame = ParseNumber<long>(arg, value());
            if (*options.atFrame < 1) throw std::invalid_argument("--at-frame: frames count from 1");
            if (*options.atFrame > platform::data_limits::kMaxRunFrame)
                throw std::invalid_argument("--at-frame: at most " + std::to_string(platform::data_limits::kMaxRunFrame) +
                                            " (an hour of frames)");
        }
        else if (arg == "--autoplay") options.autoplay = true;
        else if (arg == "--stats") options.stats = true;
        else if (arg == "--levels") {
            options.levels = ParseNumber<int>(arg, value());
            if (*options.levels < 1) throw std::invalid_argument("--levels: at least 1");
        }
        else if (arg == "--language") {
            // The column codes of the publisher's texts, which are not all ISO codes ("jp", "sp").
            static const char* const kCodes[] = {"ar", "de", "en", "fr", "hi", "it", "jp", "ko", "pt", "ru", "sp", "tr", "zh"};
            // Fetched once and kept, since a second value() would swallow the next argument.
            const std::string& code = value();
            // The match is exact and case-sensitive, so "EN" is refused. A new code has to be
            // added to the array, to the message below and to the usage text.
            if (std::find(std::begin(kCodes), std::end(kCodes), code) == std::end(kCodes))
                throw std::invalid_argument("--language: '" + code + "' is none of ar, de, en, fr, hi, it, jp, ko, pt, ru, sp, tr, zh");
            options.language = code;
        }
        else if (arg == "--help" || arg == "-h") options.help = true;
        else throw std::invalid_argument("unknown option '" + arg + "'");
    }
    // Unequal presence means exactly one of the two was given; both or neither pass.
    if (options.screenshot.has_value() != options.atFrame.has_value())
        throw std::invalid_argument("--screenshot and --at-frame go together");
    if (options.record && options.replay) throw std::invalid_argument("--record and --replay cannot be combined");
    // This tests whether --levels was given, not its number.
    if (options.levels && !options.autoplay) throw std::invalid_argument("--levels goes with --autoplay");
    if (options.autoplay && (options.replay || options.record))
        throw std::invalid_argument("--autoplay plays the shipped solutions: no --replay or --record with it");
    // A repeated option keeps its last value, and --help does not cut parsing short, so an error
    // elsewhere on the line still throws.
    return options;
}

std::string UsageText() {
    return "usage: corvane [options]\n"
           "  (without a display the game says so and runs headless)\n"
           "  --headless         no window and no sound\n"
           "  --frames N         stop after N frames\n"
           "  --data-dir DIR     persistent data folder (preferences, device id)\n"
           "  --language CODE    show the texts in this language: ar, de, en, fr, hi, it, jp, ko, pt, ru, sp, tr, zh\n"
           "  --seed N           seed of the random source (default: from the clock)\n"
           "  --clear            erase the saved progress at start\n"
           "  --scene NAME       also load the build-list scene NAME (e.g. Demo) over the boot scene\n"
           "  --level N          play level N (from 0) instead of the saved one; the progress is kept\n"
           "  --location L       start the first level played at its location L (from 0), as after a miss there\n"
           "  --record FILE      write the run's input to FILE (an input script)\n"
           "  --replay FILE      play the input script FILE instead of the mouse, touch and keys\n"
           "  --screenshot FILE  with --at-frame N: save frame N as a PNG of the window size, then stop\n"
           "  --at-frame N       the frame --screenshot saves (frames count from 1)\n"
           "  --autoplay         play the levels from the current one with their shipped solutions;\n"
           "                     one line per level, exit status 1 when any was not won\n"
           "  --levels K         with --autoplay: stop after K levels\n"
           "  --stats            at exit, per level: frame times (p50, p99, max) of logic + physics and of\n"
           "                     rendering, physics steps, peak memory\n"
           "  --help             this text\n";
}

} // namespace app
