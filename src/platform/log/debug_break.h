#pragma once
// The debug-break request: stops in the debugger when one is attached, does nothing otherwise
// (and nothing at all on devices).
#include <optional>
#include <string_view>

namespace platform::console {

void RequestDebugBreak();

bool DebuggerAttached();

// The TracerPid field of a /proc/<pid>/status text; nullopt when it is missing or malformed.
std::optional<long> TracerPidFromStatus(std::string_view statusText);

} // namespace platform::console
