#pragma once
// The debug-break request: stops in the debugger when one is attached, does nothing otherwise
// (and nothing at all on devices).
#include <functional>
#include <optional>
#include <string_view>

namespace platform::console {

void RequestDebugBreak();

// Tests replace what a request does; returns the previous handler. An empty handler restores
// the standard one (DebugBreakIfAttached).
using BreakHandler = std::function<void()>;
BreakHandler SetBreakHandler(BreakHandler handler);

// The standard handler: SIGTRAP when a debugger is attached.
void DebugBreakIfAttached();

bool DebuggerAttached();

// The TracerPid field of a /proc/<pid>/status text; nullopt when it is missing or malformed.
std::optional<long> TracerPidFromStatus(std::string_view statusText);

} // namespace platform::console
