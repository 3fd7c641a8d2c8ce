/*
 * Checks debugger detection and the break request built on it. TracerPidFromStatus is tested on
 * plain strings, without reading the real process status, while the other tests call
 * RequestDebugBreak in the running process and so depend on whether a debugger is attached.
 */
#include "platform/log/debug_break.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using platform::console::TracerPidFromStatus;

TEST(DebugBreak, ReadsTracerPidFromStatusText) {
    struct Case {
        const char* status;
        std::optional<long> pid;
    };
    // A pid of 0 is a valid reading and differs from nullopt, which stands for a missing or
    // non-numeric field. The name must match from the start of the line, so "NotTracerPid" does
    // not count.
    const Case cases[] = {
        {"Name:\tcorvane\nState:\tR (running)\nTracerPid:\t0\nUid:\t1000\n", 0},
        {"Name:\tcorvane\nTracerPid:\t4242\n", 4242},
        {"TracerPid:    17", 17},
        {"Name:\tcorvane\n", std::nullopt},
        {"TracerPid:\tabc\n", std::nullopt},
        {"NotTracerPid:\t5\n", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TracerPidFromStatus(c.status), c.pid) << c.status;
}

TEST(DebugBreak, IsHarmlessWithoutADebugger) {
    if (platform::console::DebuggerAttached())
        GTEST_SKIP() << "running under a debugger";
    platform::console::RequestDebugBreak();  // would kill the process if it raised SIGTRAP
    SUCCEED();
}

} // namespace

namespace {

TEST(DebugBreak, HandlerCanBeReplacedAndRestored) {
    int requests = 0;
    platform::console::BreakHandler previous = platform::console::SetBreakHandler([&] { ++requests; });
    platform::console::RequestDebugBreak();
    platform::console::RequestDebugBreak();
    // The counting handler refers to a local variable, so it must be replaced before the test
    // returns.
    platform::console::SetBreakHandler(previous);
    if (!platform::console::DebuggerAttached())
        platform::console::RequestDebugBreak();  // back to the standard handler
    EXPECT_EQ(requests, 2);
}

} // namespace
