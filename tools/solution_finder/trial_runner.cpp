/*
 * Writes a candidate solution as an input script, runs the game on it through the shell and reads
 * the verdict from the text it prints. Taps and plain strokes are wrapped as Plays first, so the
 * scripts all pass through WritePlays, which takes each location's merged frames from PlayFrames.
 * A run replaces the scene's solution in the runner's copy of the assets before the process
 * starts. The run methods are const yet change that folder, so calls on one runner must follow one
 * another.
 */
#include "trial_runner.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "platform/input/input_script.h"

namespace finder {
namespace {

// What a level gets after the last tap before autoplay gives up on it.
constexpr long kSettleFrames = 12 * 60;

// Makes the text one literal shell word. Inside single quotes only the quote itself is special, so
// it's becomes 'it'\''s': close, an escaped quote, open again.
std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The last level's autoplay line; with several levels, won only when each of them is.
TrialResult Parse(const std::string& output) {
    TrialResult result;
    bool allWon = true;
    for (std::size_t at = output.find("autoplay: level "); at != std::string::npos; at = output.find("autoplay: level ", at + 1)) {
        // Without a closing newline, find returns npos and substr simply runs to the end of the
        // output.
        result.line = output.substr(at, output.find('\n', at) - at);
        result.won = result.line.find(" won in ") != std::string::npos && result.line.find("NOT won") == std::string::npos;
        allWon = allWon && result.won;
        // Reset for each line, so that a location named by an earlier level does not stick to a
        // later one.
        result.location = -1;
        if (std::size_t loc = result.line.find(" at location "); loc != std::string::npos)
            result.location = std::stoi(result.line.substr(loc + 13));
    }
    if (result.line.empty()) result.line = "no autoplay line in the game's output";
    // allWon is still true when no line was found, so result.won, false by default, has to be part
    // of the test. A lost level followed by a won one also gives false.
    result.won = result.won && allWon;
    return result;
}

} // namespace

void WriteTaps(const std::filesystem::path& file, const Sections& sections) {
    Plays plays;
    for (const std::vector<Tap>& taps : sections) plays.push_back({std::nullopt, taps});
    WritePlays(file, plays);
}

void WriteSolution(const std::filesystem::path& file, const std::vector<Stroke>& strokes) {
    Plays plays;
    for (const Stroke& stroke : strokes) plays.push_back({stroke, {}});
    WritePlays(file, plays);
}

std::vector<PointerFrame> PlayFrames(const Play& play) {
    std::vector<PointerFrame> frames = play.stroke ? StrokeFrames(*play.stroke) : std::vector<PointerFrame>{};
    const bool drawn = !frames.empty();
    const long down = drawn ? frames.front().frame : 0;
    const long up = drawn ? frames.back().frame : 0;
    std::vector<Tap> taps = play.taps;
    // Sorted first, because a tap's final frame depends on the release of the one before it.
    std::stable_sort(taps.begin(), taps.end(), [](const Tap& a, const Tap& b) { return a.frame < b.frame; });
    // Far below any real frame, so the first tap is not pushed back, and adding 1 cannot overflow.
    long lastUp = std::numeric_limits<long>::min() / 2;
    for (const Tap& tap : taps) {
        // Two taps both due at 20 play as down 20, up 21, then down 22, up 23.
        long frame = std::max(tap.frame, lastUp + 1);
        // The tap's release counts too. With a stroke from 10 to 15, a tap at 8 is up by 9 and
        // stays, but one at 9 would release on the press frame and moves to 16.
        if (drawn && frame + 1 >= down && frame <= up) frame = up + 1;
        const platform::Vector2 at{tap.x, tap.y};
        frames.push_back({frame, platform::InputEventType::PointerDown, at});
        frames.push_back({frame + 1, platform::InputEventType::PointerUp, at});
        lastUp = frame + 1;
    }
    // Taps were appended behind the stroke, so one that plays before the press has to be brought
    // forward.
    std::stable_sort(frames.begin(), frames.end(), [](const PointerFrame& a, const PointerFrame& b) { return a.frame < b.frame; });
    return frames;
}

void WritePlays(const std::filesystem::path& file, const Plays& plays) {
    platform::InputScriptWriter writer(file.string(), platform::InputScriptHeader{1, 414, 896, platform::ScriptFrames::FromLocation});
    long last = 0;
    for (std::size_t location = 0; location < plays.size(); ++location) {
        writer.BeginSection(static_cast<int>(location));
        const Play& play = plays[location];
        // The end counts in the last section: from its stroke's release or its last tap's press.
        const std::vector<PointerFrame> stroke = play.stroke ? StrokeFrames(*play.stroke) : std::vector<PointerFrame>{};
        // Set anew in each section, so after the loop only the final section's value is left.
        last = stroke.empty() ? 0 : stroke.back().frame;
        for (const PointerFrame& frame : PlayFrames(play)) {
            const platform::InputEvent event = platform::InputEvent::Pointer(frame.type, frame.pixel);
            writer.WriteFrame(frame.frame, std::array{event});
            if (frame.type == platform::InputEventType::PointerDown && (stroke.empty() || frame.frame != stroke.front().frame))
                last = std::max(last, frame.frame);
        }
    }
    // A last tap pressed at 100 ends the script at 100 + 720 = 820. With no plays at all it ends
    // at 720.
    writer.Finish(last + kSettleFrames);
}

TrialRunner::TrialRunner(std::filesystem::path game, const std::filesystem::path& assets, std::filesystem::path workDir)
    : game_(std::move(game)), work_(std::move(workDir)) {
    // Deletes whatever the work folder held, so it must belong to this runner alone, and `assets`
    // must not lie inside it, since the copy comes afterwards.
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

TrialResult TrialRunner::Run(int levelIndex, const std::string& scene, const Plays& plays, int startLocation) const {
    WritePlays(work_ / "assets" / "levels" / (scene + ".solution.json"), plays);
    return Play(levelIndex, startLocation);
}

TrialResult TrialRunner::RunAfter(int levelIndex, const std::string& scene, const Plays& plays, int before) const {
    WritePlays(work_ / "assets" / "levels" / (scene + ".solution.json"), plays);
    // Keeps the start from falling below level 0. Level 7 with 2 before it starts at 5 and plays 3
    // levels; level 2 with 5 before it is cut to 2, so it starts at 0 and also plays 3.
    before = std::clamp(before, 0, levelIndex);
    return Play(levelIndex - before, 0, before + 1);
}

TrialResult TrialRunner::Play(int levelIndex, int startLocation, int levels) const {
    // The variable is set for this one command only. Folding stderr into stdout lets Parse find
    // the autoplay line on either stream.
    const std::string command = "CORVANE_ASSETS=" + Quoted((work_ / "assets").string()) + " " + Quoted(game_.string()) +
                                " --headless --autoplay --levels " + std::to_string(levels) + " --level " + std::to_string(levelIndex) +
                                (startLocation > 0 ? " --location " + std::to_string(startLocation) : std::string()) +
                                " --data-dir " + Quoted((work_ / "data").string()) + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    // A null pipe means the shell could not be started. A game path that does not exist still
    // gives a pipe, carrying the shell's error text, and Parse then reports that there was no
    // autoplay line.
    if (!pipe) throw std::runtime_error("cannot run " + game_.string());
    std::string output;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    // Closed only after reading to the end of the output. The exit status is not looked at; the
    // verdict rests on the text.
    pclose(pipe);
    return Parse(output);
}

} // namespace finder
