#pragma once
#include <string_view>

namespace Corvane {

// The shell's own name and version, logged once at start.
struct GameTemplate {
    static constexpr std::string_view Name = "Game Template";
    static constexpr std::string_view Version = "1.4.0";
};

} // namespace Corvane
