// find_solutions: writes assets/levels/<level>.solution.json for catapult, bubble and drawing levels.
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
// A location with a drawing board gets a stroke instead: random polylines of two to four
// points over the board are tried until a few take the location, and the one whose nudged
// copies work most often is kept. For a drawing level it then prints how many of 200 seeded
// random strokes (one in each drawing location) win the level: its difficulty. A bubble level
// on the drawing kit is such a level; where its location has fans too and no stroke alone takes
// it, fan taps are swept after the written stroke. Every bubble solution is played once more
// after the levels before it, as the suite plays them in one process. A path level's strokes,
// random ones included, start on the ragdoll's hook, as a player's do.
// Rerun it whenever the physics or a level changes.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "fan_search.h"
#include "path_hooks.h"
#include "stroke_search.h"
#include "tap_search.h"
#include "trial_runner.h"

namespace {

struct Level {
    int index = 0;
    std::string scene;
    std::vector<bool> drawn;  // per location: played by a stroke on a board
    bool tubes = false;       // a bubble level
    std::vector<std::optional<finder::BoardPoint>> hooks;  // per location of a path level: where its stroke starts
};

// A location's tap may come half a second after the location is ready (the core hangs at the
// side, about to swing); the sweep covers more than a whole swing after that.
constexpr long kFirstTap = 30;
constexpr long kSweepFrames = 420;
constexpr long kSweepStep = 2;
constexpr int kMaxLocations = 6;
// Strokes start half a second after the location is ready; candidates come in batches until a
// few work, nudged copies of each say how robust it is.
constexpr long kPress = 30;
constexpr int kStrokeBatch = 60;
constexpr int kMaxStrokes = 1200;
constexpr int kWantedStrokes = 4;
constexpr int kNudges = 8;
constexpr float kNudge = 0.3f;
constexpr int kRandomTrials = 200;

bool HoldsPrefab(const nlohmann::json& object, const std::string& prefab) {
    if (object.value("prefab", std::string()) == prefab) return true;
    for (const auto& child : object.value("children", nlohmann::json::array()))
        if (HoldsPrefab(child, prefab)) return true;
    return false;
}

// Which locations are drawn: all of a level built on the drawing or the path kit, else those
// holding a board.
std::vector<bool> DrawnLocations(const std::filesystem::path& assets, const std::string& scene) {
    std::ifstream in(assets / "levels" / (scene + ".json"));
    std::vector<bool> drawn;
    if (!in) return drawn;
    const nlohmann::json root = nlohmann::json::parse(in).at("objects").at(0);
    const bool kit = HoldsPrefab(root, "levels/parts/DrawKit") || HoldsPrefab(root, finder::kPathKit);
    for (const auto& child : root.value("children", nlohmann::json::array()))
        for (const auto& component : child.value("components", nlohmann::json::array()))
            if (component.at("type") == "Location") drawn.push_back(kit || HoldsPrefab(child, "prefabs/drawing/DrawingBoard"));
    return drawn;
}

bool HoldsTubes(const std::filesystem::path& assets, const std::string& scene) {
    std::ifstream in(assets / "levels" / (scene + ".json"));
    if (!in) return false;
    const nlohmann::json level = nlohmann::json::parse(in);
    return HoldsPrefab(level.at("objects").at(0), "prefabs/bubbles/Tube") || HoldsPrefab(level.at("objects").at(0), "prefabs/bubbles/EnemyTube");
}

std::vector<Level> ReadLevels(const std::filesystem::path& assets) {
    std::ifstream in(assets / "Corvane" / "LevelsPreset.json");
    if (!in) throw std::runtime_error("cannot read " + (assets / "Corvane" / "LevelsPreset.json").string());
    const nlohmann::json preset = nlohmann::json::parse(in);
    std::vector<Level> levels;
    for (const auto& item : preset.at("levels")) {
        const std::string scene = item.at("sceneName");
        levels.push_back({static_cast<int>(levels.size()), scene, DrawnLocations(assets, scene), HoldsTubes(assets, scene),
                          finder::PathHooks(assets / "levels" / (scene + ".json"))});
    }
    return levels;
}

// Every frame of the sweep, graded, on all runners at once. Past the first location a tap must
// work both played on from the start and with the level resumed there: a restart after a miss
// has no remains of the earlier shots.
std::vector<finder::GradedTap> Sweep(const std::vector<std::unique_ptr<finder::TrialRunner>>& runners, const Level& level,
                                     const finder::Plays& fixed) {
    const int location = static_cast<int>(fixed.size());
    std::vector<finder::GradedTap> graded;
    for (long frame = kFirstTap; frame < kFirstTap + kSweepFrames; frame += kSweepStep)
        graded.push_back({frame, finder::Grade::Lost});
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (const auto& runner : runners)
        threads.emplace_back([&, r = runner.get()] {
            for (std::size_t i = next++; i < graded.size(); i = next++) {
                finder::Plays taps = fixed;
                taps.push_back({finder::TapStroke(graded[i].frame), {}});
                finder::Grade grade = finder::GradeOf(r->Run(level.index, level.scene, taps), location);
                if (location > 0 && grade != finder::Grade::Lost)
                    grade = std::min(grade, finder::GradeOf(r->Run(level.index, level.scene, taps, location), location));
                graded[i].grade = grade;
            }
        });
    for (std::thread& thread : threads) thread.join();
    return graded;
}

// Runs fn(runner, i) for i in [0, count) on all runners at once.
template <class Fn>
void OnRunners(const std::vector<std::unique_ptr<finder::TrialRunner>>& runners, std::size_t count, Fn fn) {
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (const auto& runner : runners)
        threads.emplace_back([&, r = runner.get()] {
            for (std::size_t i = next++; i < count; i = next++) fn(*r, i);
        });
    for (std::thread& thread : threads) thread.join();
}

finder::Grade GradeStroke(const finder::TrialRunner& runner, const Level& level, finder::Plays strokes,
                          const finder::Stroke& stroke) {
    const int location = static_cast<int>(strokes.size());
    strokes.push_back({stroke, {}});
    finder::Grade grade = finder::GradeOf(runner.Run(level.index, level.scene, strokes), location);
    if (location > 0 && grade != finder::Grade::Lost)
        grade = std::min(grade, finder::GradeOf(runner.Run(level.index, level.scene, strokes, location), location));
    return grade;
}

// A path location's strokes start on the ragdoll's hook; a board takes them anywhere.
finder::Stroke RandomStrokeFor(const Level& level, int location, std::mt19937& random) {
    if (location < static_cast<int>(level.hooks.size()) && level.hooks[location])
        return finder::RandomPathStroke(random, kPress, *level.hooks[location]);
    return finder::RandomStroke(random, kPress);
}

struct PickedStroke {
    finder::Stroke stroke;
    finder::Grade grade = finder::Grade::Lost;
    int nudgesWorking = 0;
};

// The written solution's stroke and nudged copies of it first, then random strokes, until a few
// take the location; of those (wins first) the one whose nudged copies work most often.
std::optional<PickedStroke> SearchStroke(const std::vector<std::unique_ptr<finder::TrialRunner>>& runners,
                                         const Level& level, const finder::Plays& fixed,
                                         const std::optional<finder::Stroke>& written) {
    const int location = static_cast<int>(fixed.size());
    std::mt19937 random(static_cast<std::uint32_t>(std::hash<std::string>{}(level.scene) + static_cast<std::size_t>(location)));
    std::vector<PickedStroke> working;
    for (int tried = 0; tried < kMaxStrokes && static_cast<int>(working.size()) < kWantedStrokes; tried += kStrokeBatch) {
        std::vector<PickedStroke> batch(kStrokeBatch);
        for (std::size_t i = 0; i < batch.size(); ++i)
            batch[i].stroke = !written ? RandomStrokeFor(level, location, random)
                              : tried == 0 && i == 0 ? *written
                              : tried == 0 ? finder::Nudged(*written, random, kNudge)
                                           : RandomStrokeFor(level, location, random);
        OnRunners(runners, batch.size(), [&](const finder::TrialRunner& r, std::size_t i) {
            batch[i].grade = GradeStroke(r, level, fixed, batch[i].stroke);
        });
        for (const PickedStroke& candidate : batch)
            if (candidate.grade != finder::Grade::Lost) working.push_back(candidate);
    }
    if (working.empty()) return std::nullopt;
    for (PickedStroke& candidate : working) {
        std::vector<finder::Stroke> nudged;
        for (int n = 0; n < kNudges; ++n) nudged.push_back(finder::Nudged(candidate.stroke, random, kNudge));
        std::atomic<int> count{0};
        OnRunners(runners, nudged.size(), [&](const finder::TrialRunner& r, std::size_t i) {
            if (GradeStroke(r, level, fixed, nudged[i]) >= candidate.grade) ++count;
        });
        candidate.nudgesWorking = count;
    }
    return *std::max_element(working.begin(), working.end(), [](const PickedStroke& a, const PickedStroke& b) {
        return a.grade != b.grade ? a.grade < b.grade : a.nudgesWorking < b.nudgesWorking;
    });
}

// How many of 200 seeded random strokes (one in each drawing location, from the hook in a path
// location, the solution's taps elsewhere; where a drawing location has fans, one to three random
// fan taps as well) win the level, played from its start.
void PrintDifficulty(const std::vector<std::unique_ptr<finder::TrialRunner>>& runners, const Level& level,
                     const finder::Plays& solution, const std::vector<std::vector<finder::ScreenPoint>>& buttons) {
    std::mt19937 random(16);
    std::vector<finder::Plays> trials(kRandomTrials, solution);
    for (auto& trial : trials)
        for (std::size_t location = 0; location < trial.size(); ++location)
            if (location < level.drawn.size() && level.drawn[location]) {
                trial[location] = {RandomStrokeFor(level, static_cast<int>(location), random), {}};
                if (location < buttons.size()) trial[location].taps = finder::RandomFanTaps(random, buttons[location], kPress);
            }
    std::atomic<int> wins{0};
    OnRunners(runners, trials.size(), [&](const finder::TrialRunner& r, std::size_t i) {
        if (r.Run(level.index, level.scene, trials[i]).won) ++wins;
    });
    std::printf("%s: %d of %d random strokes win (%.1f%%)%s\n", level.scene.c_str(), wins.load(), kRandomTrials,
                100.0 * wins / kRandomTrials, wins * 2 > kRandomTrials ? ": too easy" : "");
}

// The written file once more, as autoplay plays it: from the start and from every location.
bool Check(const finder::TrialRunner& runner, const Level& level, const finder::Plays& plays) {
    bool won = true;
    for (int from = 0; from < static_cast<int>(plays.size()); ++from) {
        const finder::TrialResult check = runner.Run(level.index, level.scene, plays, from);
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

// A bubble level's physics steps fall differently against its frames depending on how many
// frames came before it: played after the levels before it in the list, as the suite plays it,
// the solution must still win (and theirs too).
constexpr int kLevelsBefore = 2;

bool CheckInPlayOrder(const finder::TrialRunner& runner, const Level& level, const finder::Plays& plays) {
    bool won = true;
    for (int before = 1; before <= std::min(kLevelsBefore, level.index); ++before) {
        const finder::TrialResult check = runner.RunAfter(level.index, level.scene, plays, before);
        std::printf("%s: after the %d level(s) before it: %s%s\n", level.scene.c_str(), before, check.line.c_str(),
                    check.won ? "" : " (or a level before it lost)");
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
    finder::Plays plays;
    for (const auto& taps : *sections) plays.push_back({std::nullopt, taps});
    const bool won = CheckSections(*runners.front(), level, *sections);
    return CheckInPlayOrder(*runners.front(), level, plays) && won;
}

bool Solve(const std::vector<std::unique_ptr<finder::TrialRunner>>& runners, const Level& level,
           const std::filesystem::path& assets, const std::vector<std::vector<finder::ScreenPoint>>& buttons) {
    const std::vector<finder::Stroke> written =
        finder::ReadStrokes((assets / "levels" / (level.scene + ".solution.json")).string());
    finder::Plays plays;
    for (int location = 0; location < kMaxLocations; ++location) {
        finder::Grade grade = finder::Grade::Lost;
        const std::vector<finder::ScreenPoint> noFans;
        const std::vector<finder::ScreenPoint>& fans =
            location < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(location)] : noFans;
        if (location < static_cast<int>(level.drawn.size()) && level.drawn[location]) {
            const std::optional<finder::Stroke> hand =
                location < static_cast<int>(written.size()) && written[location].points.size() > 1
                    ? std::optional<finder::Stroke>(written[location])
                    : std::nullopt;
            std::optional<PickedStroke> pick = SearchStroke(runners, level, plays, hand);
            if (pick) {
                plays.push_back({pick->stroke, {}});
                grade = pick->grade;
                std::printf("%s: location %d, stroke %s (%d of %d nudged strokes work too)\n", level.scene.c_str(), location,
                            finder::Describe(pick->stroke).c_str(), pick->nudgesWorking, kNudges);
            } else if (!fans.empty() && hand) {
                // No stroke alone takes it: the written stroke, and fan taps after it.
                const finder::GradedPlay taps =
                    finder::SearchFanTaps(runners, {level.index, level.scene}, plays, {hand, {}}, fans);
                if (taps.grade == finder::Grade::Lost) {
                    std::printf("%s: no fan tap after the written stroke takes location %d\n", level.scene.c_str(), location);
                    return false;
                }
                plays.push_back(taps.play);
                grade = taps.grade;
                std::printf("%s: location %d, stroke %s, %zu fan tap(s), the last at frame %ld (%d neighbouring frames work too)\n",
                            level.scene.c_str(), location, finder::Describe(*hand).c_str(), taps.play.taps.size(),
                            taps.play.taps.back().frame, taps.run);
            } else {
                std::printf("%s: none of %d random strokes takes location %d\n", level.scene.c_str(), kMaxStrokes, location);
                return false;
            }
        } else {
            const std::optional<finder::PickedTap> pick = finder::PickTap(Sweep(runners, level, plays));
            if (!pick) {
                std::printf("%s: no tap from frame %ld of its section takes location %d\n", level.scene.c_str(), kFirstTap,
                            location);
                return false;
            }
            plays.push_back({finder::TapStroke(pick->frame), {}});
            grade = pick->grade;
            std::printf("%s: location %d, tap at frame %ld (%d neighbouring frames work too)\n", level.scene.c_str(),
                        location, pick->frame, pick->runLength);
        }
        std::fflush(stdout);
        if (grade == finder::Grade::Won) {
            finder::WritePlays(assets / "levels" / (level.scene + ".solution.json"), plays);
            bool won = Check(*runners.front(), level, plays);
            if (level.tubes) won = CheckInPlayOrder(*runners.front(), level, plays) && won;
            if (std::find(level.drawn.begin(), level.drawn.end(), true) != level.drawn.end())
                PrintDifficulty(runners, level, plays, buttons);
            return won;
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
            // A level with drawn locations gets strokes (and fan taps where it has fans too), and had
            // its random strokes counted while it was solved.
            const bool drawnLevel = std::find(level.drawn.begin(), level.drawn.end(), true) != level.drawn.end();
            if (!(HasFans(buttons) && !drawnLevel ? SolveFans(runners, level, assets, buttons) : Solve(runners, level, assets, buttons)))
                ++failed;
            if (randomPlays > 0 && !drawnLevel) {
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
