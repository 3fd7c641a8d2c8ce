#pragma once
// The game's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<long> frames;          // stop after this many frames
    std::optional<std::string> dataDir;  // persistent data folder
    std::optional<std::uint32_t> seed;   // the engine's random source
    bool clear = false;                  // erase saved progress at start
    bool help = false;
};

// Throws std::invalid_argument with a message naming the bad option.
Options ParseOptions(const std::vector<std::string>& args);

std::string UsageText();

} // namespace app
