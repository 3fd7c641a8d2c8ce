/*
 * Checks the hooks that are told of each console entry in addition to the sink. Each raise works
 * on the list of subscribers as it stood at the start, entries logged by a hook go to the sink but
 * not back to the hooks, and an exception from one hook is logged without stopping the rest.
 * Subscriptions are made through free functions and are not tied to a test, so each test has to
 * remove its own, either by token or through Recorder's destructor.
 */
#include "platform/log/capture.h"
#include "platform/log/console.h"
#include "platform/log/message_hooks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace platform;
using console::HookToken;
using console::LogCapture;

struct Received {
    std::string message;
    std::string stackTrace;
    LogKind kind;

    // Lets whole vectors of entries be compared, so a missing, extra or reordered entry fails the
    // test as well as a wrong field.
    bool operator==(const Received&) const = default;
};

// Subscribes a recording hook and unsubscribes it when the test ends.
class Recorder {
public:
    Recorder() {
        // The hook captures this, so a Recorder must not be copied or moved: a copy would share
        // the token, and its destructor would end the subscription of the original.
        token_ = console::SubscribeMessages([this](std::string_view message, std::string_view trace, LogKind kind) {
            // The hook is handed string views, so the text is copied to remain readable after the
            // call returns.
            received.push_back({std::string(message), std::string(trace), kind});
        });
    }
    ~Recorder() { console::UnsubscribeMessages(token_); }
    HookToken token() const { return token_; }

    std::vector<Received> received;

private:
    HookToken token_;
};

class MessageHooks : public testing::Test {
protected:
    LogCapture capture;  // keeps the test output clean
};

TEST_F(MessageHooks, EverySubscriberGetsEveryEntry) {
    Recorder first, second;
    console::Log("hello");
    // The trace given here reaches the hooks unchanged, whereas the plain Log call above delivers
    // an empty one.
    console::WriteWithTrace(LogKind::Exception, "oops", "at Game::Tick", nullptr);
    const std::vector<Received> expected{{"hello", "", LogKind::Log}, {"oops", "at Game::Tick", LogKind::Exception}};
    EXPECT_EQ(first.received, expected);
    EXPECT_EQ(second.received, expected);
}

TEST_F(MessageHooks, UnsubscribedHookHearsNothingMore) {
    Recorder recorder;
    console::Log("before");
    // The destructor will unsubscribe this token once more, so repeated calls have to be
    // tolerated.
    console::UnsubscribeMessages(recorder.token());
    console::UnsubscribeMessages(recorder.token());  // twice is harmless
    console::Log("after");
    ASSERT_EQ(recorder.received.size(), 1u);
    EXPECT_EQ(recorder.received[0].message, "before");
}

TEST_F(MessageHooks, RaiseWalksASnapshot) {
    std::vector<std::string> calls;
    // The tokens exist before the hooks because the first lambda captures them by reference and
    // needs their values only when an entry is raised.
    HookToken self{}, other{}, added{};
    bool addedOne = false;
    self = console::SubscribeMessages([&](std::string_view, std::string_view, LogKind) {
        calls.push_back("self");
        console::UnsubscribeMessages(self);
        console::UnsubscribeMessages(other);
        if (!addedOne) {
            addedOne = true;
            added = console::SubscribeMessages([&](std::string_view, std::string_view, LogKind) { calls.push_back("added"); });
        }
    });
    other = console::SubscribeMessages([&](std::string_view, std::string_view, LogKind) { calls.push_back("other"); });

    console::Log("first");
    // The removed hook still ran in the raise that removed it; the added one waits for the next.
    EXPECT_THAT(calls, testing::ElementsAre("self", "other"));
    // By now self and other are gone and only the added hook is left, so this raise appends a
    // single call.
    console::Log("second");
    EXPECT_THAT(calls, testing::ElementsAre("self", "other", "added"));
    console::UnsubscribeMessages(added);
}

TEST_F(MessageHooks, HookThatLogsDoesNotRecurse) {
    Recorder recorder;
    HookToken echo = console::SubscribeMessages([](std::string_view message, std::string_view, LogKind) {
        console::Warning("echo of " + std::string(message));
    });
    console::Log("original");
    console::UnsubscribeMessages(echo);

    // The echo went out during the raise for "original", so the recorder, although subscribed, did
    // not hear it.
    EXPECT_EQ(recorder.received, (std::vector<Received>{{"original", "", LogKind::Log}}));
    // The hook's own entry is still written.
    EXPECT_EQ(capture.Messages(LogKind::Warning), std::vector<std::string>{"echo of original"});
}

TEST_F(MessageHooks, ThrowingHookIsLoggedAndTheOthersStillRun) {
    // Subscribed before the recorder, so the recorder's entry shows that the walk went on after
    // the throw.
    HookToken thrower = console::SubscribeMessages([](std::string_view, std::string_view, LogKind) {
        throw std::runtime_error("hook failed");
    });
    Recorder recorder;
    console::Log("entry");
    console::UnsubscribeMessages(thrower);

    // The exception entry written for the failed hook is absent here: it goes to the sink but is
    // not raised to the hooks.
    EXPECT_EQ(recorder.received, (std::vector<Received>{{"entry", "", LogKind::Log}}));
    EXPECT_EQ(capture.Messages(LogKind::Exception), std::vector<std::string>{"std::runtime_error: hook failed"});
}

} // namespace
