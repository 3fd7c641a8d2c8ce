// Every shipped level is won by its solution, from its start and resumed at any location, and
// none ends by itself when left alone. All go through `corvane --headless --autoplay`, the path
// a player's build and CI take.
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "levels/game_run.h"
#include "platform/storage/temp_folder.h"
#include "support/shipped_assets.h"

namespace {

using levels_test::GameOutput;
using levels_test::LevelLine;
using levels_test::RunGame;
using levels_test::ShippedLevels;

// A level resumed where a miss leaves it: level index, scene, location (1 or more).
struct Resume {
    int level = 0;
    std::string scene;
    int location = 0;
};

int LocationCount(const std::string& scene) {
    std::ifstream in(test_support::ShippedAssets() / "levels" / (scene + ".json"));
    const nlohmann::json file = nlohmann::json::parse(in);
    int count = 0;
    for (const auto& child : file.at("objects").at(0).value("children", nlohmann::json::array()))
        for (const auto& component : child.value("components", nlohmann::json::array()))
            if (component.at("type") == "Location") ++count;
    return count;
}

std::vector<Resume> ResumableLocations() {
    const std::vector<std::string> levels = ShippedLevels();
    std::vector<Resume> resumes;
    for (std::size_t i = 0; i < levels.size(); ++i)
        for (int location = 1; location < LocationCount(levels[i]); ++location)
            resumes.push_back({static_cast<int>(i), levels[i], location});
    return resumes;
}

// Each resumed level played on its own, side by side: one data folder per run.
std::vector<GameOutput> PlayResumed(const std::filesystem::path& assets, const std::vector<Resume>& resumes) {
    std::vector<std::future<GameOutput>> runs;
    for (const Resume& resume : resumes)
        runs.push_back(std::async(std::launch::async, [&assets, resume] {
            storage_test::TempFolder data;
            return RunGame(assets, "--autoplay --levels 1 --level " + std::to_string(resume.level) + " --location " +
                                       std::to_string(resume.location) + " --data-dir '" + data.Path().string() + "'");
        }));
    std::vector<GameOutput> outputs;
    for (auto& run : runs) outputs.push_back(run.get());
    return outputs;
}

TEST(ShippedLevels, AtLeastTwelveEachWithItsSolution) {
    const std::vector<std::string> levels = ShippedLevels();
    EXPECT_GE(levels.size(), 12u);
    for (const std::string& scene : levels)
        EXPECT_TRUE(std::filesystem::exists(test_support::ShippedAssets() / "levels" / (scene + ".solution.json"))) << scene;
}

TEST(ShippedLevels, AutoplayWinsEveryLevelInPlayOrder) {
    const std::vector<std::string> levels = ShippedLevels();
    // A data folder of its own keeps the progress saved by one run out of the next.
    storage_test::TempFolder data;
    const GameOutput run = RunGame(test_support::ShippedAssets(), "--autoplay --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Tying each name to its index is what checks the play order; the search itself doesn't look
    // at where in the output a line stands.
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_NE(run.output.find(LevelLine(static_cast<int>(i), levels[i]) + "won in "), std::string::npos)
            << levels[i] << "\n" << run.output;
    const std::string total = std::to_string(levels.size());
    EXPECT_NE(run.output.find("autoplay: " + total + "/" + total + " levels won"), std::string::npos) << run.output;
}

// A won level goes on as a player's does: the claim button is tapped, and the game saves the
// reward and the next level before it loads it.
TEST(ShippedLevels, AutoplayClaimsTheRewardAndTheGameSavesTheProgress) {
    storage_test::TempFolder data;
    const GameOutput run = RunGame(test_support::ShippedAssets(), "--autoplay --levels 1 --data-dir '" + data.Path().string() + "'");
    // Stops here on failure, because the preferences read below depend on a finished run.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream file(data.Path() / "prefs.json");
    ASSERT_TRUE(file) << "no preferences were written";
    const nlohmann::json entries = nlohmann::json::parse(file).at("entries");
    // After level 0 is won, the saved index is that of the next level counted from zero, 1, and
    // the displayed one counts from one, 2.
    EXPECT_EQ(entries.at("levelIndex").at("int"), 1);
    EXPECT_EQ(entries.at("displayLevelIndex").at("int"), 2);
    EXPECT_GE(entries.at("coins").at("int").get<int>(), 50);
}

TEST(ShippedLevels, AutoplayStartsAtTheAskedLevelAndStopsAfterK) {
    const std::vector<std::string> levels = ShippedLevels();
    // Guards the reads of levels[1] and levels[2] below.
    ASSERT_GE(levels.size(), 3u);
    storage_test::TempFolder data;
    const GameOutput run =
        RunGame(test_support::ShippedAssets(), "--autoplay --level 1 --levels 2 --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Searched without an outcome, so level 0 may appear neither as won nor as lost.
    EXPECT_EQ(run.output.find(LevelLine(0, levels[0])), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(LevelLine(1, levels[1]) + "won in "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(LevelLine(2, levels[2]) + "won in "), std::string::npos) << run.output;
    // With exactly three levels there is no levels[3], and the size check avoids reading past the
    // end.
    EXPECT_EQ(run.output.find(LevelLine(3, levels.size() > 3 ? levels[3] : "")), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("autoplay: 2/2 levels won"), std::string::npos) << run.output;
}

// A copy of the shipped assets whose solutions hold no input (or none at all for one level).
class IdleAssets {
public:
    // Works on a copy in its own folder, so the shipped files stay untouched. The object must
    // outlive the game run that reads Assets().
    explicit IdleAssets(const std::vector<std::string>& levels, const std::string& withoutSolution = "") {
        std::filesystem::copy(test_support::ShippedAssets(), folder_ / "assets", std::filesystem::copy_options::recursive);
        for (const std::string& scene : levels) {
            const std::filesystem::path file = folder_ / "assets" / "levels" / (scene + ".solution.json");
            if (scene == withoutSolution) {
                std::filesystem::remove(file);
            } else {
                // Opening the stream empties the copied solution before the header is written. The
                // stream is a temporary, so the file is flushed and closed at the end of the
                // statement, before the game starts.
                std::ofstream(file) << R"({"format": 1, "seed": 1, "frameTime": 0.016666666666666666, "screen": [414, 896]})"
                                    << "\n";
            }
        }
    }
    std::filesystem::path Assets() const { return folder_ / "assets"; }

private:
    storage_test::TempFolder folder_;
};

// A miss resumes the level at its location; the rest of the solution, counted from that
// location becoming ready, still wins it.
TEST(ShippedLevels, TheRestOfTheSolutionWinsFromEveryResumableLocation) {
    const std::vector<Resume> resumes = ResumableLocations();
    ASSERT_FALSE(resumes.empty());
    const std::vector<GameOutput> runs = PlayResumed(test_support::ShippedAssets(), resumes);
    for (std::size_t i = 0; i < resumes.size(); ++i) {
        const Resume& resume = resumes[i];
        EXPECT_EQ(runs[i].exitCode, 0) << resume.scene << " from location " << resume.location << "\n" << runs[i].output;
        EXPECT_NE(runs[i].output.find(LevelLine(resume.level, resume.scene) + "won in "), std::string::npos)
            << resume.scene << " from location " << resume.location << "\n" << runs[i].output;
    }
}

// Left alone, a level waits for the player: 30 s from its start, or from any location a miss
// resumes it at, end neither in a win nor in a fail (a metal core swinging into scenery would
// fail it, restart it there, and fail it again).
TEST(ShippedLevels, NoLevelEndsByItselfWhenLeftAloneForThirtySeconds) {
    const std::vector<std::string> levels = ShippedLevels();
    IdleAssets idle(levels);
    const std::string waited = "NOT won (not won after 30.00 s at location ";
    storage_test::TempFolder data;
    const GameOutput run = RunGame(idle.Assets(), "--autoplay --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_NE(run.output.find(LevelLine(static_cast<int>(i), levels[i]) + waited + "0)"), std::string::npos)
            << levels[i] << " from its start\n" << run.output;
    EXPECT_NE(run.output.find("autoplay: 0/" + std::to_string(levels.size()) + " levels won"), std::string::npos)
        << run.output;

    const std::vector<Resume> resumes = ResumableLocations();
    const std::vector<GameOutput> resumed = PlayResumed(idle.Assets(), resumes);
    for (std::size_t i = 0; i < resumes.size(); ++i) {
        const Resume& resume = resumes[i];
        EXPECT_NE(resumed[i].output.find(LevelLine(resume.level, resume.scene) + waited + std::to_string(resume.location) + ")"),
                  std::string::npos)
            << resume.scene << " from location " << resume.location << "\n" << resumed[i].output;
    }
}

// A solution that stops before a location ends the level there at once: the finder, which
// writes solutions a location at a time, reads that as the location taken.
TEST(ShippedLevels, ALocationWithoutASectionEndsTheLevelThere) {
    const std::vector<Resume> resumes = ResumableLocations();
    ASSERT_FALSE(resumes.empty());
    const Resume& level = resumes.front();  // a level with a second location
    IdleAssets copy(ShippedLevels());
    std::ifstream shipped(test_support::ShippedAssets() / "levels" / (level.scene + ".solution.json"));
    std::ofstream cut(copy.Assets() / "levels" / (level.scene + ".solution.json"));
    for (std::string line; std::getline(shipped, line) && line.find(R"({"location":1})") == std::string::npos;)
        cut << line << "\n";
    cut.close();
    storage_test::TempFolder data;
    const GameOutput run = RunGame(copy.Assets(), "--autoplay --levels 1 --level " + std::to_string(level.level) +
                                                      " --data-dir '" + data.Path().string() + "'");
    EXPECT_NE(run.output.find(LevelLine(level.level, level.scene) + "NOT won (the solution has no section at location 1)"),
              std::string::npos)
        << run.output;
}

TEST(ShippedLevels, AMissingSolutionIsNamedAndTheRunGoesOn) {
    const std::vector<std::string> levels = ShippedLevels();
    ASSERT_GE(levels.size(), 2u);
    // Level 0 loses its solution file and level 1 gets an idle one, so both fail but for different
    // reasons; the line for level 1 proves that the run went past the missing file.
    IdleAssets idle(levels, levels[0]);
    storage_test::TempFolder data;
    const GameOutput run = RunGame(idle.Assets(), "--autoplay --levels 2 --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(LevelLine(0, levels[0]) + "NOT won (no solution at levels/" + levels[0] + ".solution.json)"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(LevelLine(1, levels[1]) + "NOT won"), std::string::npos) << run.output;
}

} // namespace
