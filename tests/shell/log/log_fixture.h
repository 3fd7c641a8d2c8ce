/*
 * Assertions only raise a counter here, because the constructor swaps in its own break handler.
 * GoogleTest builds a new fixture for each test, so the counter starts at zero every time.
 */
#pragma once
// Puts A's settings back after each test and collects what it writes.
#include "platform/log/capture.h"
#include "platform/log/debug_break.h"
#include "shell/log/log.h"

#include <gtest/gtest.h>

class LogFacade : public testing::Test {
protected:
    LogFacade() {
        previousBreak_ = platform::console::SetBreakHandler([this] { ++breakRequests; });
    }
    ~LogFacade() override {
        // The installed handler captures this, so it has to be replaced before the fixture is
        // gone.
        platform::console::SetBreakHandler(previousBreak_);
        A::verbosity = saved_.verbosity;
        A::editorVerbosity = saved_.editorVerbosity;
        A::enabled = saved_.enabled;
        A::stripHtmlTags = saved_.stripHtmlTags;
    }

    const std::vector<platform::console::LogCapture::Line>& Lines() const { return capture.Lines(); }

    platform::console::LogCapture capture;
    int breakRequests = 0;

private:
    // The initialisers read A's values during construction, before a test body can change them.
    struct Settings {
        Verbosity verbosity = A::verbosity;
        Verbosity editorVerbosity = A::editorVerbosity;
        bool enabled = A::enabled;
        bool stripHtmlTags = A::stripHtmlTags;
    } saved_;
    platform::console::BreakHandler previousBreak_;
};
