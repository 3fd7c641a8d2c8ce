#include "trial_runner.h"

#include <array>
#include <cstdio>
#include <stdexcept>

#include "platform/input/input_script.h"

namespace finder {
namespace {

// What a level gets after the last tap before autoplay gives up on it.
constexpr long kSettleFrames = 12 * 60;

std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

TrialResult Parse(const std::string& output) {
    TrialResult result;
    std::size_t at = output.find("autoplay: level ");
    if (at == std::string::npos) {
        result.line = "no autoplay line in the game's output";
        return result;
    }
    result.line = output.substr(at, output.find('\n', at) - at);
    result.won = result.line.find(" won in ") != std::string::npos && result.line.find("NOT won") == std::string::npos;
    if (std::size_t loc = result.line.find(" at location "); loc != std::string::npos)
        result.location = std::stoi(result.line.substr(loc + 13));
    return result;
}

} // namespace

void WriteTaps(const std::filesystem::path& file, const Sections& sections) {
    platform::InputScriptWriter writer(file.string(), platform::InputScriptHeader{1, 414, 896, platform::ScriptFrames::FromLocation});
    long last = 0;
    for (std::size_t location = 0; location < sections.size(); ++location) {
        writer.BeginSection(static_cast<int>(location));
        for (const Tap& tap : sections[location]) {
            const platform::Vector2 at{tap.x, tap.y};
            writer.WriteFrame(tap.frame, std::array{platform::InputEvent::Pointer(platform::InputEventType::PointerDown, at)});
            writer.WriteFrame(tap.frame + 1, std::array{platform::InputEvent::Pointer(platform::InputEventType::PointerUp, at)});
            last = tap.frame;
        }
    }
    writer.Finish(last + kSettleFrames);
}

void WriteSolution(const std::filesystem::path& file, const std::vector<Stroke>& strokes) {
    platform::InputScriptWriter writer(file.string(), platform::InputScriptHeader{1, 414, 896, platform::ScriptFrames::FromLocation});
    long last = 0;
    for (std::size_t location = 0; location < strokes.size(); ++location) {
        writer.BeginSection(static_cast<int>(location));
        for (const PointerFrame& frame : StrokeFrames(strokes[location])) {
            const platform::InputEvent event = platform::InputEvent::Pointer(frame.type, frame.pixel);
            writer.WriteFrame(frame.frame, std::array{event});
            last = frame.frame;
        }
    }
    writer.Finish(last + kSettleFrames);
}

TrialRunner::TrialRunner(std::filesystem::path game, const std::filesystem::path& assets, std::filesystem::path workDir)
    : game_(std::move(game)), work_(std::move(workDir)) {
    std::filesystem::remove_all(work_);
    std::filesystem::create_directories(work_ / "data");
    std::filesystem::copy(assets, work_ / "assets", std::filesystem::copy_options::recursive);
}

TrialResult TrialRunner::Run(int levelIndex, const std::string& scene, const Sections& sections, int startLocation) const {
    WriteTaps(work_ / "assets" / "levels" / (scene + ".solution.json"), sections);
    return Play(levelIndex, startLocation);
}

TrialResult TrialRunner::Run(int levelIndex, const std::string& scene, const std::vector<Stroke>& strokes, int startLocation) const {
    WriteSolution(work_ / "assets" / "levels" / (scene + ".solution.json"), strokes);
    return Play(levelIndex, startLocation);
}

TrialResult TrialRunner::Play(int levelIndex, int startLocation) const {
    const std::string command = "CORVANE_ASSETS=" + Quoted((work_ / "assets").string()) + " " + Quoted(game_.string()) +
                                " --headless --autoplay --levels 1 --level " + std::to_string(levelIndex) +
                                (startLocation > 0 ? " --location " + std::to_string(startLocation) : std::string()) +
                                " --data-dir " + Quoted((work_ / "data").string()) + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + game_.string());
    std::string output;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    pclose(pipe);
    return Parse(output);
}

} // namespace finder
