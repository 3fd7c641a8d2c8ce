/*
 * Starts the game through a shell and gives tests the strings to search for in what it printed.
 * ShippedLevels reads scene names in preset order, and LevelLine joins a position and name into
 * the start of a result line.
 */
#pragma once
// The game binary run headless over an assets folder: its exit code and everything it printed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "support/shipped_assets.h"

namespace levels_test {

struct GameOutput {
    int exitCode = -1;
    std::string output;
};

inline GameOutput RunGame(const std::filesystem::path& assets, const std::string& arguments) {
    const std::string command =
        "CORVANE_ASSETS='" + assets.string() + "' '" CORVANE_GAME_BINARY "' --headless " + arguments + " 2>&1";
    GameOutput run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    // pclose returns a wait status, so the exit code must be unpacked; a shell killed by a signal
    // gives -1, as a failed popen does.
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

inline std::vector<std::string> ShippedLevels() {
    std::ifstream in(test_support::ShippedAssets() / "Corvane" / "LevelsPreset.json");
    const nlohmann::json preset = nlohmann::json::parse(in);
    std::vector<std::string> names;
    for (const auto& level : preset.at("levels")) names.push_back(level.at("sceneName"));
    return names;
}

// The trailing space ends the name: Level1 cannot match a line for Level10.
inline std::string LevelLine(int index, const std::string& scene) {
    return "autoplay: level " + std::to_string(index) + " " + scene + " ";
}

} // namespace levels_test
