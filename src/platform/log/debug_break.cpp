/*
 * Carries out debug-break requests: an installed handler runs if there is one, otherwise SIGTRAP
 * is raised when a debugger is attached. On desktop Linux attachment is read from the process
 * status text, where a nonzero TracerPid names the tracing process. Elsewhere the answer is false,
 * so the standard request does nothing.
 */
#include "platform/log/debug_break.h"

#include <charconv>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace platform::console {

std::optional<long> TracerPidFromStatus(std::string_view statusText) {
    constexpr std::string_view key = "TracerPid:";
    std::size_t lineStart = 0;
    // Goes line by line so that the key matches only at the start of a line, not inside another
    // field's value.
    while (lineStart < statusText.size()) {
        std::size_t lineEnd = statusText.find('\n', lineStart);
        // The last line may lack a newline; lineStart then becomes size + 1 and the loop ends.
        if (lineEnd == std::string_view::npos)
            lineEnd = statusText.size();
        std::string_view line = statusText.substr(lineStart, lineEnd - lineStart);
        if (line.starts_with(key)) {
            line.remove_prefix(key.size());
            while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
                line.remove_prefix(1);
            long pid = 0;
            auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), pid);
            // No leading digits, or a number too large for long, counts as malformed.
            if (error != std::errc{} || end == line.data())
                return std::nullopt;
            return pid;
        }
        lineStart = lineEnd + 1;
    }
    return std::nullopt;
}

#if defined(__linux__) && !defined(__ANDROID__)

bool DebuggerAttached() {
    std::ifstream file("/proc/self/status");
    if (!file)
        return false;
    // Read to the end through iterators, since files under /proc report a size of zero.
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::optional<long> tracer = TracerPidFromStatus(text);
    // A missing or malformed field counts as no debugger, which keeps SIGTRAP from being raised on
    // a guess.
    return tracer && *tracer != 0;
}

#else

bool DebuggerAttached() { return false; }

#endif

namespace {

BreakHandler& CurrentHandler() {
    static BreakHandler handler;
    return handler;
}

} // namespace

// The old handler is moved out to the caller, who can pass it back later to restore it.
BreakHandler SetBreakHandler(BreakHandler handler) { return std::exchange(CurrentHandler(), std::move(handler)); }

void DebugBreakIfAttached() {
    // Raising SIGTRAP with nobody tracing would kill the game, so check first.
    if (DebuggerAttached())
        std::raise(SIGTRAP);
}

void RequestDebugBreak() {
    if (const BreakHandler& handler = CurrentHandler())
        handler();
    else
        DebugBreakIfAttached();
}

} // namespace platform::console
