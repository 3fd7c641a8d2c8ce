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
    std::optional<std::string> scene;    // a build-list scene to load over the boot scene
    std::optional<int> level;            // the level index to play instead of the saved one
    std::optional<int> location;         // the first level played starts at this location
    std::optional<std::string> record;   // write the run's input to this script
    std::optional<std::string> replay;   // play this script instead of the devices
    std::optional<std::string> screenshot;  // save frame atFrame as this PNG, then stop
    std::optional<long> atFrame;
    bool autoplay = false;            // play the levels with their shipped solutions
    std::optional<int> levels;        // with autoplay: stop after this many levels
    bool stats = false;               // print frame times per level at exit
    std::optional<std::string> language;  // a column code of the publisher's texts ("ar", "jp")
    bool help = false;
};

// Throws std::invalid_argument with a message naming the bad option.
Options ParseOptions(const std::vector<std::string>& args);

std::string UsageText();

} // namespace app
