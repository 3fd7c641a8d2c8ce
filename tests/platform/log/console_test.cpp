/*
 * Checks the path of a log entry from the console functions to the current sink, and the text it
 * becomes on standard output. LogCapture acts as the sink while it is in scope and keeps the
 * entries for comparison, so most tests create one before they log. The formatting test calls
 * FormatLine directly, and the standard output test runs without a capture so that the default
 * sink is used.
 */
#include "platform/log/capture.h"
#include "platform/log/console.h"
#include "platform/log/sink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace platform;
using console::Entry;
using console::LogCapture;

class NamedThing : public LogContext {
public:
    // The returned text is what the sink receives as the entry's context; an entry logged without
    // a context object gets an empty one.
    std::string LogName() const override { return "Zombie (PartZombie)"; }
};

TEST(Console, EveryKindReachesTheSinkWithItsContext) {
    NamedThing zombie;
    LogCapture capture;
    console::Log("info");
    console::Warning("careful", &zombie);
    console::Error("<b>broken</b>");
    console::Assert("assumption");
    console::Exception(std::runtime_error("boom"), &zombie);
    // ElementsAre fixes both order and count. Tags arrive unrendered, and an exception's message
    // is its type name, a colon and what().
    EXPECT_THAT(capture.Lines(), testing::ElementsAre(
        LogCapture::Line{LogKind::Log, "info", ""},
        LogCapture::Line{LogKind::Warning, "careful", "Zombie (PartZombie)"},
        LogCapture::Line{LogKind::Error, "<b>broken</b>", ""},
        LogCapture::Line{LogKind::Assert, "assumption", ""},
        LogCapture::Line{LogKind::Exception, "std::runtime_error: boom", "Zombie (PartZombie)"}));
}

TEST(Console, CapturesNestAndRestoreTheOuterSink) {
    LogCapture outer;
    {
        LogCapture inner;
        console::Log("inner");
        EXPECT_EQ(inner.Messages(LogKind::Log), std::vector<std::string>{"inner"});
    }
    console::Log("outer");
    // Only "outer" is here, so the inner capture did not pass its entry on, and its destruction
    // made this capture the sink again.
    EXPECT_EQ(outer.Messages(LogKind::Log), std::vector<std::string>{"outer"});
}

struct LineCase {
    LogKind kind;
    const char* message;
    const char* context;
    const char* plain;
    const char* terminal;
};

TEST(Console, FormatsOneLinePerEntry) {
    // Plain log lines carry no kind prefix, and an empty context adds no suffix. On a terminal the
    // prefix has its own colour and is reset before the message begins.
    const LineCase cases[] = {
        {LogKind::Log, "<b>[Game]</b> started", "", "[Game] started", "\x1b[0;1m[Game]\x1b[0m started"},
        {LogKind::Warning, "low", "", "[warning] low", "\x1b[1;33m[warning]\x1b[0m low"},
        {LogKind::Error, "bad", "Cup (Cup)", "[error] bad [context: Cup (Cup)]",
         "\x1b[1;31m[error]\x1b[0m bad [context: Cup (Cup)]"},
        {LogKind::Assert, "no levels", "", "[assert] no levels", "\x1b[1;31m[assert]\x1b[0m no levels"},
        {LogKind::Exception, "std::logic_error: x", "", "[exception] std::logic_error: x",
         "\x1b[1;31m[exception]\x1b[0m std::logic_error: x"},
    };
    for (const LineCase& c : cases) {
        Entry entry{c.kind, c.message, c.context};
        EXPECT_EQ(console::FormatLine(entry, false), c.plain);
        EXPECT_EQ(console::FormatLine(entry, true), c.terminal);
    }
}

TEST(Console, WritesToStandardOutputByDefault) {
    // The redirect has to be in place before the first write, or the lines would go to the real
    // output.
    testing::internal::CaptureStdout();
    console::Warning("<color=#ff0000>to stdout</color>");
    console::Log("second");
    // Test output is never a terminal, so the tags are stripped.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[warning] to stdout\nsecond\n");
}

struct NotAnException {};

TEST(Console, CurrentExceptionNamesTheThrownType) {
    LogCapture capture;
    try {
        throw std::out_of_range("index 7");
    } catch (...) {
        // No argument is passed: the function looks up the exception being handled, so it has to
        // be called inside the catch block.
        console::CurrentException();
    }
    try {
        throw NotAnException{};
    } catch (...) {
        console::CurrentException();
    }
    try {
        throw 42;
    } catch (...) {
        console::CurrentException();
    }
    // Types without what() are reported by type name alone. The struct sits in an unnamed
    // namespace, whose spelling differs between compilers, so only a substring is matched.
    EXPECT_THAT(capture.Messages(LogKind::Exception),
                testing::ElementsAre("std::out_of_range: index 7",
                                     testing::HasSubstr("NotAnException"), "exception of type int"));
}

} // namespace
