// The game binary as a player or CI starts it.
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "platform/storage/temp_folder.h"

namespace {

struct GameOutput {
    int exitCode = -1;
    std::string output;
};

// Runs the game with the given arguments and environment prefix, capturing both streams.
GameOutput RunGame(const std::string& environment, const std::string& arguments) {
    std::string command = environment + " '" CORVANE_GAME_BINARY "' " + arguments + " 2>&1";
    GameOutput run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

const std::string kAssets = "CORVANE_ASSETS='" CORVANE_SOURCE_DIR "/assets'";

TEST(GameRun, HeadlessRunStopsAfterTheAskedFramesWithTheGivenSeed) {
    storage_test::TempFolder data;
    GameOutput run = RunGame(kAssets, "--headless --frames 120 --seed 7 --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Random seed: 7"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Stopped after 120 frames."), std::string::npos) << run.output;
}

TEST(GameRun, ClearErasesSavedPreferences) {
    storage_test::TempFolder data;
    data.Write("prefs.json", R"({"entries": {"coins": {"int": 120}}, "format": 1})");
    GameOutput run = RunGame(kAssets, "--headless --frames 1 --clear --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(data.Read("prefs.json").find("coins"), std::string::npos) << data.Read("prefs.json");
}

TEST(GameRun, BrokenBootSceneStopsWithFileAndPlace) {
    storage_test::TempFolder assets;
    std::filesystem::create_directories(assets / "scenes");
    assets.Write("scenes/build.json", R"({"format": 1, "scenes": [{"name": "Boot", "file": "scenes/Boot.json"}]})");
    assets.Write("scenes/Boot.json", R"({"format": 1, "objects": [{"id": 1, "name": "Game", "layer": "high"}]})");
    storage_test::TempFolder data;
    GameOutput run = RunGame("CORVANE_ASSETS='" + assets.Path().string() + "'",
                      "--headless --frames 5 --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("scenes/Boot.json: /objects/0/layer:"), std::string::npos) << run.output;
}

TEST(GameRun, UnknownOptionPrintsUsageAndFails) {
    GameOutput run = RunGame(kAssets, "--fly");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("unknown option '--fly'"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("usage: corvane"), std::string::npos) << run.output;
}

} // namespace
