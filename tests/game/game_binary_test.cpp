// The game binary booting the shipped boot scene.
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "platform/storage/temp_folder.h"

namespace {

// The exit code stays at -1 when the process could not be started or did not exit normally, so a
// check for 0 fails in those cases too.
struct GameRun {
    int exitCode = -1;
    std::string output;
};

GameRun RunGame(const std::string& aArguments) {
    // The macros are string literals joined at compile time, and the single quotes keep paths with
    // spaces whole. Error output is merged into the pipe, so the searches below cover both
    // streams.
    const std::string command =
        "CORVANE_ASSETS='" CORVANE_SOURCE_DIR "/assets' '" CORVANE_GAME_BINARY "' " + aArguments + " 2>&1";
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    // The output has been read to its end by now; pclose then waits for the process and returns a
    // wait status, which must be decoded to get the exit code.
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(GameBoot, HeadlessRunStartsTheGameAndLogsItsBanner) {
    // A folder of its own keeps the run away from real saves and from other tests' progress.
    storage_test::TempFolder data;
    const GameRun run = RunGame("--headless --frames 120 --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The console may render or strip the bold tags.
    const bool tagged = run.output.find("<b>Game Template</b> v1.4.0") != std::string::npos;
    const bool plain = run.output.find("Game Template v1.4.0") != std::string::npos;
    EXPECT_TRUE(tagged || plain) << run.output;
    EXPECT_EQ(run.output.find("Exception"), std::string::npos) << run.output;
}

TEST(GameBoot, TheFirstLevelLoadsBehindTheCoverAndLevelPicksAnother) {
    struct Case {
        std::string options;
        std::string error;  // expected in the output, or empty
    };
    // Without an option and with level 0 the game plays the first level. Level 99 does not exist:
    // the error is logged and, as the data folder is new and holds no progress, Level01 loads
    // again.
    const Case cases[] = {{"", ""}, {"--level 0", ""}, {"--level 99", "There is no level 99"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        // Created inside the loop, so no case starts from progress the previous run saved.
        storage_test::TempFolder data;
        const GameRun run = RunGame("--headless --frames 60 " + c.options + " --data-dir '" + data.Path().string() + "'");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("Start loading `Level01` scene."), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("Scene `Level01` loaded in "), std::string::npos) << run.output;
        if (!c.error.empty()) {
            EXPECT_NE(run.output.find(c.error), std::string::npos) << run.output;
        }
        EXPECT_EQ(run.output.find("[assert]"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("Exception"), std::string::npos) << run.output;
    }
}

TEST(GameBoot, ARestartKeepsTheProgressButNotTheResumeLocation) {
    storage_test::TempFolder data;
    // Both values differ from 0, so the checks can tell a kept entry from a reset one: 120 coins
    // must survive, while the location must go from 2 to 0.
    data.Write("prefs.json", R"({"entries": {"coins": {"int": 120}, "indLocation": {"int": 2}}, "format": 1})");
    const GameRun run = RunGame("--headless --frames 2 --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Parsed without exceptions: malformed text gives a discarded value, and the next check then
    // prints the file.
    const nlohmann::json prefs = nlohmann::json::parse(data.Read("prefs.json"), nullptr, false);
    ASSERT_FALSE(prefs.is_discarded()) << data.Read("prefs.json");
    EXPECT_EQ(prefs["entries"]["coins"]["int"], 120) << prefs;
    EXPECT_EQ(prefs["entries"]["indLocation"]["int"], 0) << prefs;
}

} // namespace
