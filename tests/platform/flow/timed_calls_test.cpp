/*
 * Checks calls that are set up by name for an owner and run by the scheduler once or at a period.
 * Each test registers callbacks that count or record, then advances a FlowWorld, and a call runs
 * in the first frame whose game time has reached its due time. The calls follow scaled time, can
 * be found and cancelled by owner or by owner and name, and end when the owner is destroyed.
 * Deactivation leaves them running, although it stops routines and After delays.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "flow_world.h"
#include "platform/flow/lifetime.h"
#include "platform/flow/routine.h"
#include "platform/flow/scheduler.h"
#include "platform/log/capture.h"

namespace {

using namespace platform;
using flowtest::FlowWorld;

TEST(TimedCallTest, RepeatingCallComesAfterFirstThenEveryPeriod) {
    FlowWorld world;
    Lifetime owner;
    std::vector<long> frames;
    // Due times count from the registration at 0 s: 2.0 s is frame 120, and each 0.5 s adds 30
    // frames. A due time that rounding pushed just past its frame would show up as 121 or 151.
    world.scheduler.InvokeRepeating(owner, "TestDown", [&] { frames.push_back(world.time.FrameCount()); }, 2.0, 0.5);
    world.Frames(60 * 4);
    // 2 s, 2.5 s, 3 s, 3.5 s, 4 s at 60 frames a second.
    EXPECT_EQ(frames, (std::vector<long>{120, 150, 180, 210, 240}));
    EXPECT_TRUE(world.scheduler.IsInvoking(owner, "TestDown"));
}

TEST(TimedCallTest, SingleTimedCallRunsOnceAtItsTime) {
    FlowWorld world;
    Lifetime owner;
    std::vector<long> frames;
    world.scheduler.Invoke(owner, "Show", [&] { frames.push_back(world.time.FrameCount()); }, 0.25);
    EXPECT_TRUE(world.scheduler.IsInvoking(owner, "Show"));
    world.Frames(60);
    // 0.25 s at 60 frames a second is frame 15. Running the call also removes it, so IsInvoking
    // turns false without a cancel.
    EXPECT_EQ(frames, (std::vector<long>{15}));
    EXPECT_FALSE(world.scheduler.IsInvoking(owner, "Show"));
}

TEST(TimedCallTest, ZeroDelayWaitsForTheNextFrame) {
    FlowWorld world;
    Lifetime owner;
    int calls = 0;
    world.scheduler.Invoke(owner, "Now", [&] { ++calls; }, 0.0);
    // No new frame has begun, yet the due time has already been reached. Time alone would let the
    // call run, so it must be held back until the frame changes.
    world.scheduler.RunFramePhase();  // the rest of the current frame
    EXPECT_EQ(calls, 0);
    world.Frame();
    EXPECT_EQ(calls, 1);
}

TEST(TimedCallTest, ScaledTimeDrivesThem) {
    FlowWorld world;
    Lifetime owner;
    int calls = 0;
    world.scheduler.InvokeRepeating(owner, "Tick", [&] { ++calls; }, 0.1, 0.1);
    world.time.SetTimeScale(0.0f);
    world.Frames(60);
    EXPECT_EQ(calls, 0);
    world.time.SetTimeScale(1.0f);
    // Had the paused second left calls waiting, there would be more than 10 here. The tenth falls
    // due right at the last frame's 1.0 s, so rounding must not push it out.
    world.Frames(60);  // calls at 0.1, 0.2, ..., 1.0 s of game time
    EXPECT_EQ(calls, 10);
}

TEST(TimedCallTest, EveryPeriodPassedInALongFrameGetsItsCall) {
    FlowWorld world;
    Lifetime owner;
    int calls = 0;
    world.scheduler.InvokeRepeating(owner, "Tick", [&] { ++calls; }, 0.1, 0.1);
    // 1/3 s is also the longest delta a frame can have at normal speed. Running at most one call a
    // frame would give 1 here.
    world.Frame(1.0f / 3.0f);  // 0.1, 0.2 and 0.3 s have passed
    EXPECT_EQ(calls, 3);
}

// Does not end by itself, so it runs until the scheduler stops it. The counter is held by
// reference and must outlive the routine.
Routine BlinkForever(int& resumes) {
    for (;;) {
        co_await NextFrame();
        ++resumes;
    }
}

TEST(TimedCallTest, DeactivatedOwnersRoutineStopsWhileItsRepeatingCallGoesOn) {
    FlowWorld world;
    Lifetime owner;
    int resumes = 0, calls = 0, delays = 0;
    world.scheduler.Start(owner, BlinkForever(resumes));
    world.scheduler.InvokeRepeating(owner, "TestCount", [&] { ++calls; }, 0.5, 0.5);
    world.scheduler.After(owner, 0.5, [&] { ++delays; });
    world.Frames(10);
    // Ten frames are 0.17 s, so neither the delay nor the first repeating call, both due at 0.5 s,
    // has run yet. Whatever happens to them later is the effect of the deactivation.
    owner.Deactivated();
    const int resumesBefore = resumes;
    world.Frames(120);
    EXPECT_EQ(resumes, resumesBefore);
    EXPECT_EQ(delays, 0);
    // 130 frames in all make about 2.17 s, so the call due at 2.5 s is still to come.
    EXPECT_EQ(calls, 4);  // 0.5, 1.0, 1.5, 2.0 s
    EXPECT_TRUE(world.scheduler.IsInvoking(owner));
}

TEST(TimedCallTest, DestroyedOwnerStopsItsTimedCalls) {
    FlowWorld world;
    Lifetime owner;
    int calls = 0;
    world.scheduler.InvokeRepeating(owner, "Tick", [&] { ++calls; }, 0.0, 0.1);
    // Two frames reach 0.033 s: the call due at 0 runs, the one due at 0.1 s does not. That leaves
    // the count at 1 when the owner goes.
    world.Frames(2);
    owner.Destroyed();
    EXPECT_FALSE(world.scheduler.IsInvoking(owner));
    world.Frames(60);
    EXPECT_EQ(calls, 1);
    world.scheduler.Invoke(owner, "Late", [&] { ++calls; }, 0.0);  // too late: nothing
    world.Frames(2);
    EXPECT_EQ(calls, 1);
}

TEST(TimedCallTest, CancelByNameOrOwner) {
    FlowWorld world;
    Lifetime a, b;
    std::vector<std::string> calls;
    // Builds a callback that holds its own copy of the text, because the parameter is gone once
    // record returns, while all callbacks share the one list.
    auto record = [&](std::string what) { return [&calls, what] { calls.push_back(what); }; };
    world.scheduler.InvokeRepeating(a, "Down", record("a.Down"), 0.1, 1.0);
    world.scheduler.InvokeRepeating(a, "Up", record("a.Up"), 0.1, 1.0);
    world.scheduler.InvokeRepeating(b, "Down", record("b.Down"), 0.1, 1.0);
    world.scheduler.Invoke(a, "Down", record("a.Down once"), 0.1);

    world.scheduler.CancelInvoke(a, "Down");  // both of a's "Down", none of b's
    EXPECT_FALSE(world.scheduler.IsInvoking(a, "Down"));
    EXPECT_TRUE(world.scheduler.IsInvoking(a, "Up"));
    EXPECT_TRUE(world.scheduler.IsInvoking(b, "Down"));
    world.Frames(10);
    // Ten frames pass 0.1 s, and the next calls wait until 1.1 s. Calls due at the same time run
    // in the order they were registered.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Up", "b.Down"}));

    world.scheduler.CancelInvoke(a);
    EXPECT_FALSE(world.scheduler.IsInvoking(a));
    world.Frames(60);
    // 70 frames are 1.17 s, just past the second round at 1.1 s. The cancelled "Up" would have run
    // again in it.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Up", "b.Down", "b.Down"}));
}

TEST(TimedCallTest, RepeatingCallMayCancelItselfOrItsOwner) {
    FlowWorld world;
    Lifetime owner;
    int byName = 0, byDestroy = 0;
    world.scheduler.InvokeRepeating(owner, "Once", [&] {
        ++byName;
        // Removes the very entry that is being run. The first frame reaches 0.017 s and so also
        // covers the period at 0.01 s, which must no longer be called.
        world.scheduler.CancelInvoke(owner, "Once");
    }, 0.0, 0.01);
    Lifetime doomed;
    world.scheduler.InvokeRepeating(doomed, "Last", [&] {
        ++byDestroy;
        doomed.Destroyed();
    }, 0.0, 0.001);  // many periods per frame: the loop must stop at once
    world.Frames(30);
    EXPECT_EQ(byName, 1);
    EXPECT_EQ(byDestroy, 1);
}

TEST(TimedCallTest, NonPositivePeriodIsRefusedWithAnError) {
    FlowWorld world;
    Lifetime owner;
    platform::console::LogCapture log;
    int calls = 0;
    // With a zero period the due time would not move on, so catching up would have no end. NaN
    // compares false with everything, so a check for period <= 0 alone would miss it.
    for (double period : {0.0, -1.0, std::nan("")})
        world.scheduler.InvokeRepeating(owner, "Bad", [&] { ++calls; }, 0.0, period);
    EXPECT_FALSE(world.scheduler.IsInvoking(owner, "Bad"));
    world.Frames(5);
    EXPECT_EQ(calls, 0);
    const auto errors = log.Messages(LogKind::Error);
    // Has to be an ASSERT, as errors[0] is read next.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("\"Bad\""), std::string::npos);
}

} // namespace
