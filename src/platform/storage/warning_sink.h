#pragma once
// Where the storage module reports damaged files it set aside. The game uses the log console;
// tests pass their own sink to see the text.
#include <functional>
#include <string_view>

namespace platform {

using WarningSink = std::function<void(std::string_view message)>;

// Writes through platform::console::Warning.
WarningSink ConsoleWarnings();

} // namespace platform
