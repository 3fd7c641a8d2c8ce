// find_solutions: writes assets/levels/<level>.solution.json for catapult and bubble levels.
//
//   build/release/tools/find_solutions [--assets DIR] [--game FILE] [--jobs N] [--random N] [LEVEL ...]
//
// LEVEL is a scene name or an index of the LevelsPreset; without any, every listed level.
// A solution has one section per location, its tap counted from the location becoming ready.
// For each location it sweeps that tap over one swing and more, keeps the middle of the widest
// window that takes the location (or wins) both when played on from the level's start and when
// the level is resumed at that location, and goes on to the next location with that tap fixed.
// A bubble level (one with fans) gets its fan taps from the fan search instead. Then it plays N
// seeded random plays (200 unless told) and prints the fraction won, for the README's table.
// Rerun it whenever the physics or a level changes.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "fan_search.h"
#include "tap_search.h"
#include "trial_runner.h"

namespace {

struct Level {
    int index = 0;
    std::string scene;
};

// A location's tap may come half a second after the location is ready (the core hangs at the
// side, about to swing); the sweep covers more than a whole swing after that.
constexpr long kFirstTap = 30;
constexpr long kSweepFrames = 420;
constexpr long kSweepStep = 2;
constexpr int kMaxLocations = 6;

std::vector<Level> ReadLevels(const std::filesystem::path& assets) {
    std::ifstream in(assets / "Corvane" / "LevelsPreset.json");
    if (!in) throw std::runtime_error("cannot read " + (assets / "Corvane" / "LevelsPreset.json").string());
    const nlohmann::json preset = nlohmann::json::parse(in);
    std::vector<Level> levels;
    for (const auto& item : preset.at("levels")) levels.push_back({static_cast<int>(levels.size()), item.at("sceneName")});
    return levels;
}

finder::Grade GradeOf(const finder::TrialResult& result, int location) {
    if (result.won) return finder::Grade::Won;
    return result.location > location ? finder::Grade::Advanced : finder::Grade::Lost;
}

// Every frame of the sweep, graded, on all runners at once. Past the first location a tap must
// work both played on from the start and with the level resumed there: a restart after a miss
// has no remains of the earlier shots.
std::vector<finder::GradedTap> Sweep(const std::vector<std::unique_ptr<finder::TrialRunner>>& runners, const Level& level,
                                     const std::vector<long>& fixed) {
    const int location = static_cast<int>(fixed.size());
    std::vector<finder::GradedTap> graded;
    for (long frame = kFirstTap; frame < kFirstTap + kSweepFrames; frame += kSweepStep)
        graded.push_back({frame, finder::Grade::Lost});
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (const auto& runner : runners)
        threads.emplace_back([&, r = runner.get()] {
            for (std::size_t i = next++; i < graded.size(); i = next++) {
                std::vector<long> taps = fixed;
                taps.push_back(graded[i].frame);
                finder::Grade grade = GradeOf(r->Run(level.index, level.scene, taps), location);
                if (location > 0 && grade != finder::Grade::Lost)
                    grade = std::min(grade, GradeOf(r->Run(level.index, level.scene, taps, location), location));
                graded[i].grade = grade;
            }
        });
    for (std::thread& thread : threads) thread.join();
    return graded;
}

// The written file once more, as autoplay plays it: from the start and from every location.
bool Check(const finder::TrialRunner& runner, const Level& level, const std::vector<long>& taps) {
    bool won = true;
    for (int from = 0; from < static_cast<int>(taps.size()); ++from) {
        const finder::TrialResult check = runner.Run(level.index, level.scene, taps, from);
        std::printf("%s: from location %d: %s\n", level.scene.c_str(), from, check.line.c_str());
        won = won && check.won;
    }
    return won;
}

bool CheckSections(const finder::TrialRunner& runner, const Level& level, const finder::Sections& sections) {
    bool won = true;
    for (int from = 0; from < static_cast<int>(sections.size()); ++from) {
        const finder::TrialResult check = runner.Run(level.index, level.scene, sections, from);
        std::printf("%s: from location %d: %s\n", level.scene.c_str(), from, check.line.c_str());
        won = won && check.won;
    }
    return won;
}

bool HasFans(const std::vector<std::vector<finder::ScreenPoint>>& buttons) {
    return std::any_of(buttons.begin(), buttons.end(), [](const auto& fans) { return !fans.empty(); });
}

bool SolveFans(const std::vector<std::unique_ptr<finder::TrialRunner>>& runners, const Level& level,
               const std::filesystem::path& assets, const std::vector<std::vector<finder::ScreenPoint>>& buttons) {
    const std::optional<finder::Sections> sections = finder::SolveFans(runners, {level.index, level.scene}, buttons);
    if (!sections) return false;
    finder::WriteTaps(assets / "levels" / (level.scene + ".solution.json"), *sections);
    return CheckSections(*runners.front(), level, *sections);
}

bool Solve(const std::vector<std::unique_ptr<finder::TrialRunner>>& runners, const Level& level,
           const std::filesystem::path& assets) {
    std::vector<long> taps;
    for (int location = 0; location < kMaxLocations; ++location) {
        const std::optional<finder::PickedTap> pick = finder::PickTap(Sweep(runners, level, taps));
        if (!pick) {
            std::printf("%s: no tap from frame %ld of its section takes location %d\n", level.scene.c_str(), kFirstTap,
                        location);
            return false;
        }
        taps.push_back(pick->frame);
        std::printf("%s: location %d, tap at frame %ld (%d neighbouring frames work too)\n", level.scene.c_str(), location,
                    pick->frame, pick->runLength);
        std::fflush(stdout);
        if (pick->grade == finder::Grade::Won) {
            finder::WriteSolution(assets / "levels" / (level.scene + ".solution.json"), taps);
            return Check(*runners.front(), level, taps);
        }
    }
    std::printf("%s: not won after %d locations\n", level.scene.c_str(), kMaxLocations);
    return false;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path assets = "assets";
    std::filesystem::path game = CORVANE_GAME_BINARY;
    int jobs = static_cast<int>(std::max(1u, std::min(6u, std::thread::hardware_concurrency())));
    int randomPlays = 200;
    std::vector<std::string> wanted;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--assets" || arg == "--game" || arg == "--jobs" || arg == "--random") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--assets") assets = value;
            else if (arg == "--game") game = value;
            else if (arg == "--random") randomPlays = std::max(0, std::stoi(value));
            else jobs = std::max(1, std::stoi(value));
        } else if (arg.starts_with("--")) {
            std::fprintf(stderr, "usage: find_solutions [--assets DIR] [--game FILE] [--jobs N] [--random N] [LEVEL ...]\n");
            return 2;
        } else {
            wanted.push_back(arg);
        }
    }
    try {
        std::vector<Level> levels = ReadLevels(assets);
        if (!wanted.empty())
            std::erase_if(levels, [&](const Level& level) {
                return std::none_of(wanted.begin(), wanted.end(), [&](const std::string& name) {
                    return name == level.scene || name == std::to_string(level.index);
                });
            });
        const std::filesystem::path work = std::filesystem::temp_directory_path() / ("solution_finder." + std::to_string(getpid()));
        std::vector<std::unique_ptr<finder::TrialRunner>> runners;
        for (int i = 0; i < jobs; ++i)
            runners.push_back(std::make_unique<finder::TrialRunner>(game, assets, work / std::to_string(i)));
        int failed = 0;
        for (const Level& level : levels) {
            const auto buttons = finder::FanButtons(assets, assets / "levels" / (level.scene + ".json"));
            if (!(HasFans(buttons) ? SolveFans(runners, level, assets, buttons) : Solve(runners, level, assets))) ++failed;
            if (randomPlays > 0) {
                const double fraction = finder::RandomWinFraction(runners, {level.index, level.scene}, buttons, randomPlays);
                std::printf("%s: %.0f%% of %d random plays win\n", level.scene.c_str(), fraction * 100.0, randomPlays);
                std::fflush(stdout);
            }
        }
        std::filesystem::remove_all(work);
        std::printf("find_solutions: %d of %zu levels solved\n", static_cast<int>(levels.size()) - failed, levels.size());
        return failed == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "find_solutions: %s\n", error.what());
        return 2;
    }
}
