#pragma once
// Plays one level with a candidate list of taps: copies the assets once into a private folder,
// writes the candidate as the level's solution there and runs `corvane --autoplay --levels 1`
// on it. Each runner has its own folder, so several run side by side.
#include <filesystem>
#include <string>
#include <vector>

namespace finder {

struct TrialResult {
    bool won = false;
    int location = -1;   // where a lost run ended (from the autoplay line), -1 when unknown
    std::string line;    // the autoplay line, for messages
};

// The input script for taps at these frames (counted from the level's start).
void WriteSolution(const std::filesystem::path& file, const std::vector<long>& taps);

class TrialRunner {
public:
    TrialRunner(std::filesystem::path game, const std::filesystem::path& assets, std::filesystem::path workDir);

    TrialResult Run(int levelIndex, const std::string& scene, const std::vector<long>& taps) const;

private:
    std::filesystem::path game_;
    std::filesystem::path work_;
};

} // namespace finder
