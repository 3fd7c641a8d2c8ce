/*
 * Drives the scheduler's delayed calls by hand, frame by frame, and checks when they fire, what
 * ends them and what a failing callback does. Delays in seconds go through After and come due in
 * the frame phase; scaled delays in steps go through AfterSteps and are counted after the hook of
 * a physics step. Both belong to a Lifetime, whose deactivation or destruction ends them. The
 * callbacks write to locals of the test by reference, so those locals must live for as long as
 * frames are run.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "flow_world.h"
#include "platform/flow/lifetime.h"
#include "platform/flow/scheduler.h"
#include "platform/log/capture.h"

namespace {

using namespace platform;
using flowtest::FlowWorld;
using flowtest::kFrame;

struct SecondsDelayCase {
    const char* name;
    double seconds;
    bool unscaled;
    float scale;
    int framesUntilCall;  // 1000 + 1: never
};

class SecondsDelayTest : public ::testing::TestWithParam<SecondsDelayCase> {};

TEST_P(SecondsDelayTest, CallsBackOnTheFirstFrameAtOrPastTheDelay) {
    const SecondsDelayCase& c = GetParam();
    FlowWorld world;
    Lifetime owner;
    world.time.SetTimeScale(c.scale);
    bool called = false;
    world.scheduler.After(owner, c.seconds, [&] { called = true; }, c.unscaled);
    EXPECT_FALSE(called);  // never inside the call, even for 0
    EXPECT_EQ(world.FramesUntil([&] { return called; }), c.framesUntilCall);
}

// At scale 1 a frame adds 1/60 s, so 0.5 s takes 30 frames; at scale 0.5 it adds half that and
// takes 60. At scale 0 scaled time stands still and FramesUntil gives up with its limit plus one.
INSTANTIATE_TEST_SUITE_P(
    Delays, SecondsDelayTest,
    ::testing::Values(SecondsDelayCase{"zero_is_next_frame", 0.0, false, 1.0f, 1},
                      SecondsDelayCase{"half_second", 0.5, false, 1.0f, 30},
                      SecondsDelayCase{"half_speed", 0.5, false, 0.5f, 60},
                      SecondsDelayCase{"paused_never", 0.5, false, 0.0f, 1001},
                      SecondsDelayCase{"unscaled_ignores_pause", 0.5, true, 0.0f, 30},
                      SecondsDelayCase{"unscaled_zero_is_next_frame", 0.0, true, 1.0f, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The second delay is made while the frame phase is already running callbacks, and must land in
// frame 2. If the running phase picked up new entries, a callback rescheduling itself with 0 would
// keep frame 1 from ending.
TEST(DelayedCallTest, ZeroSecondDelayMadeInTheFramePhaseWaitsForTheNextFrame) {
    FlowWorld world;
    Lifetime owner;
    std::vector<long> calledIn;
    world.scheduler.After(owner, 0.0, [&] {
        calledIn.push_back(world.time.FrameCount());
        world.scheduler.After(owner, 0.0, [&] { calledIn.push_back(world.time.FrameCount()); });
    });
    world.Frames(3);
    EXPECT_EQ(calledIn, (std::vector<long>{1, 2}));
}

// Unlike seconds, a step count of 0 or less has nothing to wait for: the callback runs before
// AfterSteps returns, and the handle comes back empty because nothing is left to cancel.
TEST(DelayedCallTest, ZeroOrFewerStepsCallBackInsideTheCall) {
    FlowWorld world;
    Lifetime owner;
    int calls = 0;
    for (int steps : {0, -4}) {
        DelayHandle h = world.scheduler.AfterSteps(owner, steps, [&] { ++calls; });
        EXPECT_FALSE(h);
    }
    EXPECT_EQ(calls, 2);
    world.scheduler.AfterSteps(owner, 0, [&] { ++calls; }, true);  // unscaled: the same
    EXPECT_EQ(calls, 3);
}

TEST(DelayedCallTest, StepDelaysCountPhysicsStepsAfterTheirCallbacks) {
    FlowWorld world;
    Lifetime owner;
    std::vector<std::string> trace;
    int step = 0;
    world.physicsHook = [&] { trace.push_back("step " + std::to_string(++step)); };
    world.scheduler.AfterSteps(owner, 2, [&] { trace.push_back("delay"); });
    world.Frames(4);  // 1/60 s frames: steps in frames 2, 3 and 4
    EXPECT_EQ(trace, (std::vector<std::string>{"step 1", "step 2", "delay", "step 3"}));
}

// Steps are counted after the hook of the step in progress, so a delay of 1 made inside that hook
// ends with the same step, not the next.
TEST(DelayedCallTest, StepDelayMadeInsideAStepHookCountsThatStep) {
    FlowWorld world;
    Lifetime owner;
    std::vector<std::string> trace;
    int step = 0;
    world.physicsHook = [&] {
        trace.push_back("step " + std::to_string(++step));
        if (step == 1) world.scheduler.AfterSteps(owner, 1, [&] { trace.push_back("delay"); });
    };
    world.Frames(4);
    EXPECT_EQ(trace, (std::vector<std::string>{"step 1", "delay", "step 2", "step 3"}));
}

TEST(DelayedCallTest, StepDelaysFreezeWhilePausedAndUnscaledOnesUseRealTime) {
    FlowWorld world;
    Lifetime owner;
    world.time.SetTimeScale(0.0f);
    bool scaled = false, unscaled = false;
    world.scheduler.AfterSteps(owner, 1, [&] { scaled = true; });
    // Unscaled steps count as 1/60 s of real time each, so 30 of them last 0.5 s: 29 frames are
    // too few and the 30th is enough.
    world.scheduler.AfterSteps(owner, 30, [&] { unscaled = true; }, true);  // 30/60 s
    world.Frames(29);
    EXPECT_FALSE(unscaled);
    world.Frame();
    EXPECT_TRUE(unscaled);
    world.Frames(100);
    EXPECT_FALSE(scaled);
}

enum class Ending { Deactivated, Destroyed, CancelAll, CancelOne };

class DelayEndingTest : public ::testing::TestWithParam<Ending> {};

// One delay of each kind is pending when the ending strikes: after one frame the 0.1 s delays have
// five frames left and no physics step has run. Sixty more frames go well past the point where
// they would have fired.
TEST_P(DelayEndingTest, EndedDelaysNeverCallBack) {
    FlowWorld world;
    Lifetime owner;
    int calls = 0;
    DelayHandle seconds = world.scheduler.After(owner, 0.1, [&] { ++calls; });
    DelayHandle real = world.scheduler.After(owner, 0.1, [&] { ++calls; }, true);
    DelayHandle steps = world.scheduler.AfterSteps(owner, 3, [&] { ++calls; });
    world.Frame();
    switch (GetParam()) {
    case Ending::Deactivated: owner.Deactivated(); break;
    case Ending::Destroyed: owner.Destroyed(); break;
    case Ending::CancelAll: world.scheduler.CancelDelays(owner); break;
    case Ending::CancelOne:
        for (DelayHandle h : {seconds, real, steps}) world.scheduler.CancelDelay(h);
        break;
    }
    world.Frames(60);
    EXPECT_EQ(calls, 0);
}

INSTANTIATE_TEST_SUITE_P(Endings, DelayEndingTest,
                         ::testing::Values(Ending::Deactivated, Ending::Destroyed, Ending::CancelAll,
                                           Ending::CancelOne));

TEST(DelayedCallTest, CancellingOneOwnerLeavesCallsStartedOnOthers) {
    FlowWorld world;
    Lifetime self, other;
    std::vector<std::string> calls;
    world.scheduler.After(self, 0.1, [&] { calls.push_back("self"); });
    // Started by `self` on `other`: it belongs to `other`.
    world.scheduler.After(other, 0.1, [&] { calls.push_back("other"); });
    world.scheduler.CancelDelays(self);
    world.Frames(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"other"}));
}

TEST(DelayedCallTest, DelaysMadeAfterReactivationRun) {
    FlowWorld world;
    Lifetime owner;
    int calls = 0;
    world.scheduler.After(owner, 0.0, [&] { ++calls; });
    owner.Deactivated();
    // No call marks reactivation: Deactivated ends what exists at that moment, and later delays
    // are accepted. Adding 10 instead of 1 tells the two apart, as 11 would mean the old delay
    // survived.
    world.scheduler.After(owner, 0.0, [&] { calls += 10; });
    world.Frame();
    EXPECT_EQ(calls, 10);
}

TEST(DelayedCallTest, DestroyedOwnerSchedulesNothing) {
    FlowWorld world;
    Lifetime owner;
    owner.Destroyed();
    int calls = 0;
    EXPECT_FALSE(world.scheduler.After(owner, 0.0, [&] { ++calls; }));
    // Zero steps would normally call back at once, inside AfterSteps; a destroyed owner stops that
    // path too.
    world.scheduler.AfterSteps(owner, 0, [&] { ++calls; });
    world.Frames(3);
    EXPECT_EQ(calls, 0);
}

// Both delays are due in the same frame, so ending the owner must also reach a delay whose time
// has already come.
TEST(DelayedCallTest, CallbackDeactivatingItsOwnerStopsTheOwnersOtherDelays) {
    FlowWorld world;
    Lifetime owner;
    std::vector<int> calls;
    world.scheduler.After(owner, 0.0, [&] {
        calls.push_back(1);
        owner.Deactivated();
    });
    world.scheduler.After(owner, 0.0, [&] { calls.push_back(2); });
    world.Frames(2);
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST(DelayedCallTest, ThrowingCallbackIsLoggedAndTheNextOneRuns) {
    FlowWorld world;
    Lifetime owner;
    platform::console::LogCapture log;
    bool second = false;
    world.scheduler.After(owner, 0.0, [] { throw std::runtime_error("boom"); });
    world.scheduler.After(owner, 0.0, [&] { second = true; });
    world.Frame();
    EXPECT_TRUE(second);
    // ASSERT, not EXPECT, because the next line indexes the first message.
    ASSERT_EQ(log.Messages(LogKind::Exception).size(), 1u);
    EXPECT_NE(log.Messages(LogKind::Exception)[0].find("boom"), std::string::npos);
}

} // namespace
