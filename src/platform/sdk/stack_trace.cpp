/*
 * Turns the calling thread's stack into text, one frame a line. CaptureStackTrace gathers at most
 * 64 frames, and Readable demangles the C++ name in each line or returns the line as it came.
 */
#include "platform/sdk/stack_trace.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <execinfo.h>

namespace platform::sdk {

namespace {

// "binary(_ZN3foo3barEv+0x1c) [0x...]" gets its mangled name made readable.
std::string Readable(const char* symbol) {
    std::string line(symbol);
    const std::size_t open = line.find('(');
    const std::size_t plus = line.find('+', open == std::string::npos ? 0 : open);
    // A frame without a name, such as "binary(+0x1c)", has the plus right after the bracket and is
    // left alone.
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) return line;
    const std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !name) return line;
    return line.substr(0, open + 1) + name.get() + line.substr(plus);
}

} // namespace

std::string CaptureStackTrace(int skip) {
    void* frames[64];
    const int count = backtrace(frames, 64);
    // backtrace_symbols returns a single malloc block, so freeing the array frees the strings too;
    // on failure it is null and each frame prints as "?".
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string text;
    // Frame 0 is this function.
    for (int i = 1 + (skip > 0 ? skip : 0); i < count; ++i) {
        text += symbols ? Readable(symbols.get()[i]) : std::string("?");
        text += '\n';
    }
    return text;
}

} // namespace platform::sdk
