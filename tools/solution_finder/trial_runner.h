#pragma once
// Plays one level with a candidate solution (taps or strokes per location): copies the assets
// once into a private folder, writes the candidate as the level's solution there and runs
// `corvane --autoplay --levels 1` on it, from the level's start or resumed at a location
// (`--location`). Each runner has its own folder, so several run side by side.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "stroke_search.h"
#include "tap_search.h"

namespace finder {

struct TrialResult {
    bool won = false;
    int location = -1;   // where a lost run ended (from the autoplay line), -1 when unknown
    std::string line;    // the autoplay line, for messages
};

// A run that won, that got past the location, or neither.
inline Grade GradeOf(const TrialResult& result, int location) {
    if (result.won) return Grade::Won;
    return result.location > location ? Grade::Advanced : Grade::Lost;
}

// One tap of a solution: pointer down at `frame` of its section, up a frame later.
struct Tap {
    long frame = 0;
    float x = 207.0f;  // the screen's centre unless a fan's button is meant
    float y = 448.0f;
};
using Sections = std::vector<std::vector<Tap>>;  // the taps of each location, in frame order

// Writes the sections, ending the last one 12 s after its last tap.
void WriteTaps(const std::filesystem::path& file, const Sections& sections);

// A location of a bubble level steered by strokes: the stroke (if any) and fan taps. A tap
// due while the finger is still down comes right after the stroke's release instead: one
// pointer cannot draw and tap at once.
struct Play {
    std::optional<Stroke> stroke;
    std::vector<Tap> taps;
};
using Plays = std::vector<Play>;

// The pointer frames of one location, in frame order.
std::vector<PointerFrame> PlayFrames(const Play& play);
void WritePlays(const std::filesystem::path& file, const Plays& plays);


// The solution with one section per location: location i's stroke, its frames counted from
// the location becoming ready.
void WriteSolution(const std::filesystem::path& file, const std::vector<Stroke>& strokes);

class TrialRunner {
public:
    TrialRunner(std::filesystem::path game, const std::filesystem::path& assets, std::filesystem::path workDir);

    // From the level's start, or resumed at startLocation as after a miss there: the taps of
    // each location (fans, or the catapult at the screen's centre), or one stroke per location
    // (a catapult tap is a one-point stroke).
    TrialResult Run(int levelIndex, const std::string& scene, const Sections& sections, int startLocation = 0) const;
    TrialResult Run(int levelIndex, const std::string& scene, const std::vector<Stroke>& strokes,
                    int startLocation = 0) const;
    TrialResult Run(int levelIndex, const std::string& scene, const Plays& plays, int startLocation = 0) const;
    // The level as the suite meets it: after the `before` levels that precede it in the list,
    // played with their shipped solutions in the same process (the physics steps' phase against
    // the frames carries over from one level to the next). Won only when every level is.
    TrialResult RunAfter(int levelIndex, const std::string& scene, const Plays& plays, int before) const;

private:
    TrialResult Play(int levelIndex, int startLocation, int levels = 1) const;

    std::filesystem::path game_;
    std::filesystem::path work_;
};

} // namespace finder
