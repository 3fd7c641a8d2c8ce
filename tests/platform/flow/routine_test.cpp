/*
 * Checks coroutines run by the scheduler: when a wait resumes, how exceptions travel, and when a
 * coroutine's frame is freed. Start runs a routine up to its first wait; NextFrame, WaitSeconds
 * and WaitUntil resume in a later frame phase, NextPhysicsStep after the hook of a physics step.
 * Many of the test routines append to a Trace, and some hold a FrameProbe that counts in it, so
 * order and lifetime can be read from one place. Traces, clocks and structs are passed by
 * reference, so they must outlive the routine.
 */
#include "platform/flow/routine.h"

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

// Counts how many coroutine frames holding one are alive, so tests see frames being freed.
struct FrameProbe {
    int* alive;
    explicit FrameProbe(int* counter) : alive(counter) { ++*alive; }
    ~FrameProbe() { --*alive; }
    // A copy would be subtracted on destruction without ever having been added.
    FrameProbe(const FrameProbe&) = delete;
};

struct Trace {
    std::vector<std::string> events;
    int aliveFrames = 0;
    void Add(std::string e) { events.push_back(std::move(e)); }
};

// The probe is a local of the body, so a coroutine is counted from the moment its body starts
// until the body ends or the frame is destroyed at a wait.
Routine Steps(Trace& trace, const Time& time, int frames) {
    FrameProbe probe(&trace.aliveFrames);
    trace.Add("begin@" + std::to_string(time.FrameCount()));
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        trace.Add("frame@" + std::to_string(time.FrameCount()));
    }
    trace.Add("end");
}

// The co_return is what makes this a coroutine; without a co_ keyword it would be a plain function
// that returns no Routine.
Routine Immediate(Trace& trace) {
    trace.Add("ran");
    co_return;
}

TEST(RoutineTest, FirstStepRunsInsideStartAndEachFrameWaitResumesOneFrameLater) {
    FlowWorld world;
    Lifetime owner;
    Trace trace;
    world.Frame();  // started from inside frame 1, as a per-frame hook would
    RoutineHandle h = world.scheduler.Start(owner, Steps(trace, world.time, 2));
    EXPECT_EQ(trace.events, (std::vector<std::string>{"begin@1"}));
    EXPECT_TRUE(world.scheduler.IsRunning(h));

    // Running the phase again without BeginFrame leaves the frame count at 1, so a wait made in
    // frame 1 must hold.
    world.scheduler.RunFramePhase();  // the rest of frame 1: not yet
    EXPECT_EQ(trace.events.size(), 1u);
    // Frames 2 and 3 resume the two waits, and end follows frame@3 in the same step; the third
    // frame run here is spare.
    world.Frames(3);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"begin@1", "frame@2", "frame@3", "end"}));
    EXPECT_FALSE(world.scheduler.IsRunning(h));
    EXPECT_EQ(trace.aliveFrames, 0);
}

TEST(RoutineTest, RoutineWithoutWaitsFinishesInsideStart) {
    FlowWorld world;
    Lifetime owner;
    Trace trace;
    RoutineHandle h = world.scheduler.Start(owner, Immediate(trace));
    EXPECT_EQ(trace.events, (std::vector<std::string>{"ran"}));
    EXPECT_FALSE(world.scheduler.IsRunning(h));
}

// Calling a coroutine only creates it: the body does not run before Start. The Routine owns it, so
// leaving the scope frees it.
TEST(RoutineTest, RoutineNeverStartedIsFreedUnrun) {
    Trace trace;
    Time time;
    { Routine r = Steps(trace, time, 1); }
    EXPECT_TRUE(trace.events.empty());
    EXPECT_EQ(trace.aliveFrames, 0);
}

Routine WaitScaled(int& resumedAtFrame, const Time& time, double seconds) {
    co_await WaitSeconds(seconds);
    resumedAtFrame = static_cast<int>(time.FrameCount());
}

struct SecondsCase {
    const char* name;
    double seconds;
    float scale;
    int framesUntilResume;
};

class WaitSecondsTest : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(WaitSecondsTest, ResumesOnTheFirstFrameAtOrPastTheDeadline) {
    const SecondsCase& c = GetParam();
    FlowWorld world;
    Lifetime owner;
    world.time.SetTimeScale(c.scale);
    int resumedAt = -1;
    world.scheduler.Start(owner, WaitScaled(resumedAt, world.time, c.seconds));
    EXPECT_EQ(world.FramesUntil([&] { return resumedAt >= 0; }, 200), c.framesUntilResume);
}

// A frame adds 1/60 s times the scale, so 0.1 s at double speed gains 2/60 s a frame and takes 3.
// Zero or negative waits still cost one frame, and 201 is the limit of 200 plus one, meaning not
// resumed.
INSTANTIATE_TEST_SUITE_P(
    Waits, WaitSecondsTest,
    ::testing::Values(SecondsCase{"zero_waits_a_frame", 0.0, 1.0f, 1},
                      SecondsCase{"negative_waits_a_frame", -3.0, 1.0f, 1},
                      SecondsCase{"half_second", 0.5, 1.0f, 30},
                      SecondsCase{"one_frame_exactly", 1.0 / 60.0, 1.0f, 1},
                      SecondsCase{"half_speed", 0.5, 0.5f, 60},
                      SecondsCase{"double_speed", 0.1, 2.0f, 3},
                      SecondsCase{"paused_never", 0.1, 0.0f, 201}),
    [](const auto& info) { return std::string(info.param.name); });

Routine WaitReal(int& resumedAtFrame, const Time& time, double seconds) {
    co_await WaitRealSeconds(seconds);
    resumedAtFrame = static_cast<int>(time.FrameCount());
}

TEST(RoutineTest, RealSecondsIgnoreTheTimeScaleAndTheDeltaCap) {
    FlowWorld world;
    Lifetime owner;
    world.time.SetTimeScale(0.0f);
    int resumedAt = -1;
    world.scheduler.Start(owner, WaitReal(resumedAt, world.time, 1.0));
    // The wall clock gets its own amount here. After 0.5 s the 1.0 s wait is still pending; 0.5 +
    // 0.6 = 1.1 s passes it in frame 2, although scaled time is stopped and delta stays at 1/60 s.
    world.Frame(kFrame, 0.5);
    EXPECT_EQ(resumedAt, -1);
    world.Frame(kFrame, 0.6);  // a 0.6 s stall counts in full
    EXPECT_EQ(resumedAt, 2);
}

// Records DeltaTime on resuming, which has to be the fixed step of 0.02 s, printed by to_string as
// 0.020000, and not the 1/60 s of the frame.
Routine StepWaiter(Trace& trace, const Time& time, int steps) {
    for (int i = 0; i < steps; ++i) {
        co_await NextPhysicsStep();
        trace.Add("step dt=" + std::to_string(time.DeltaTime()));
    }
}

TEST(RoutineTest, NextPhysicsStepResumesAfterThatStepsHooks) {
    FlowWorld world;
    Lifetime owner;
    Trace trace;
    world.physicsHook = [&] { trace.Add("hook"); };
    world.scheduler.Start(owner, StepWaiter(trace, world.time, 2));
    world.Frame();  // 1/60 s: no step due yet
    EXPECT_TRUE(trace.events.empty());
    // After three frames 0.05 s have gathered, enough for two steps of 0.02 s, one in frame 2 and
    // one in frame 3.
    world.Frames(2);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"hook", "step dt=0.020000", "hook", "step dt=0.020000"}));
}

// The routine starts inside the first step's hook and its first wait ends after that same hook. If
// the wait meant the following step, the trace would begin with two hooks in a row.
TEST(RoutineTest, NextPhysicsStepFromInsideAStepHookMeansThatStep) {
    FlowWorld world;
    Lifetime owner;
    Trace trace;
    bool started = false;
    world.physicsHook = [&] {
        trace.Add("hook");
        if (!started) {
            started = true;
            world.scheduler.Start(owner, StepWaiter(trace, world.time, 2));
        }
    };
    world.Frames(3);  // 2 steps
    EXPECT_EQ(trace.events, (std::vector<std::string>{"hook", "step dt=0.020000", "hook", "step dt=0.020000"}));
}

TEST(RoutineTest, PausedTimeHoldsPhysicsStepWaits) {
    FlowWorld world;
    Lifetime owner;
    Trace trace;
    world.time.SetTimeScale(0.0f);
    world.scheduler.Start(owner, StepWaiter(trace, world.time, 1));
    world.Frames(100);
    EXPECT_TRUE(trace.events.empty());
}

Routine WaitFor(Trace& trace, const bool& ready, const Time& time) {
    // The condition captures a reference to the test's flag, so the test can change it between
    // frames.
    co_await WaitUntil([&ready] { return ready; });
    trace.Add("ready@" + std::to_string(time.FrameCount()));
}

TEST(RoutineTest, WaitUntilIsCheckedEveryFrameFromTheNextOne) {
    FlowWorld world;
    Lifetime owner;
    Trace trace;
    bool ready = true;  // already true: still waits for the next frame
    world.scheduler.Start(owner, WaitFor(trace, ready, world.time));
    EXPECT_TRUE(trace.events.empty());
    world.Frame();
    EXPECT_EQ(trace.events, (std::vector<std::string>{"ready@1"}));

    ready = false;
    world.scheduler.Start(owner, WaitFor(trace, ready, world.time));
    // Frames 2 to 6 check a false flag; the check in frame 7 is the first to see it true.
    world.Frames(5);
    ready = true;
    world.Frame();
    EXPECT_EQ(trace.events.back(), "ready@7");
}

Routine CatchingWait(Trace& trace) {
    try {
        // The return type is spelled out because a lambda that only throws would be deduced as
        // void, and the condition must yield bool.
        co_await WaitUntil([]() -> bool { throw std::runtime_error("sensor gone"); });
        trace.Add("not reached");
    } catch (const std::runtime_error& e) {
        trace.Add(std::string("caught ") + e.what());
    }
}

// The condition throws while it is checked in the frame phase, but the exception must surface at
// the co_await, so that the routine's own try block can handle it.
TEST(RoutineTest, ConditionThatThrowsRaisesInsideTheRoutine) {
    FlowWorld world;
    Lifetime owner;
    Trace trace;
    world.scheduler.Start(owner, CatchingWait(trace));
    world.Frame();
    EXPECT_EQ(trace.events, (std::vector<std::string>{"caught sensor gone"}));
}

Routine Child(Trace& trace, int frames, bool fail) {
    FrameProbe probe(&trace.aliveFrames);
    trace.Add("child begin");
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    if (fail) throw std::runtime_error("child failed");
    trace.Add("child end");
}

// With catchIt, an exception from the child is traced and the parent goes on; without it, the
// exception ends the parent before it can trace parent end.
Routine Parent(Trace& trace, int childFrames, bool childFails, bool catchIt) {
    FrameProbe probe(&trace.aliveFrames);
    trace.Add("parent begin");
    if (catchIt) {
        try {
            co_await Child(trace, childFrames, childFails);
        } catch (const std::exception& e) {
            trace.Add(std::string("parent caught ") + e.what());
        }
    } else {
        co_await Child(trace, childFrames, childFails);
    }
    trace.Add("parent end");
}

TEST(RoutineTest, AwaitingARoutineRunsItFirstAndContinuesInTheSamePass) {
    FlowWorld world;
    Lifetime owner;
    Trace trace;
    world.scheduler.Start(owner, Parent(trace, 2, false, false));
    EXPECT_EQ(trace.events, (std::vector<std::string>{"parent begin", "child begin"}));
    world.Frame();
    EXPECT_EQ(trace.events.size(), 2u);
    // The child ends in frame 2 and the parent goes on in the same pass, with no frame lost in
    // between.
    world.Frame();
    EXPECT_EQ(trace.events, (std::vector<std::string>{"parent begin", "child begin", "child end", "parent end"}));
    EXPECT_EQ(trace.aliveFrames, 0);

    trace.events.clear();
    world.scheduler.Start(owner, Parent(trace, 0, false, false));  // a child with no waits
    EXPECT_EQ(trace.events, (std::vector<std::string>{"parent begin", "child begin", "child end", "parent end"}));
}

TEST(RoutineTest, ExceptionFromAnAwaitedRoutineReachesTheAwaitingOne) {
    FlowWorld world;
    Lifetime owner;
    Trace trace;
    platform::console::LogCapture log;
    world.scheduler.Start(owner, Parent(trace, 1, true, true));
    world.Frame();
    EXPECT_EQ(trace.events,
              (std::vector<std::string>{"parent begin", "child begin", "parent caught child failed", "parent end"}));
    EXPECT_TRUE(log.Messages(LogKind::Exception).empty());
    EXPECT_EQ(trace.aliveFrames, 0);
}

struct NamedOwner : LogContext {
    std::string LogName() const override { return "Lamp (Blinker)"; }
};

TEST(RoutineTest, UncaughtExceptionEndsTheRoutineIsLoggedWithItsOwnerAndOthersGoOn) {
    FlowWorld world;
    NamedOwner context;
    // context is declared before the Lifetime that points to it, so it is still there when the log
    // line asks for the name.
    Lifetime failing(&context);
    Lifetime other;
    Trace trace, otherTrace;
    platform::console::LogCapture log;
    world.scheduler.Start(failing, Parent(trace, 1, true, false));
    world.scheduler.Start(other, Steps(otherTrace, world.time, 2));
    world.Frames(3);
    // The exception passes from child to parent unhandled: there is no parent end, both coroutines
    // are freed, and one log line is written rather than one per routine.
    EXPECT_EQ(trace.events, (std::vector<std::string>{"parent begin", "child begin"}));
    EXPECT_EQ(trace.aliveFrames, 0);
    EXPECT_EQ(otherTrace.events.back(), "end");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].kind, LogKind::Exception);
    EXPECT_NE(log.Lines()[0].message.find("child failed"), std::string::npos);
    EXPECT_EQ(log.Lines()[0].context, "Lamp (Blinker)");
}

TEST(RoutineTest, StopEndsTheRoutineAndFreesItsFramesAtOnce) {
    FlowWorld world;
    Lifetime owner;
    Trace trace;
    RoutineHandle parent = world.scheduler.Start(owner, Parent(trace, 5, false, false));
    EXPECT_EQ(trace.aliveFrames, 2);  // parent and the child it awaits
    // Stopping the parent must take the awaited child along, as the child is the one actually
    // waiting.
    world.scheduler.Stop(parent);
    EXPECT_EQ(trace.aliveFrames, 0);
    EXPECT_FALSE(world.scheduler.IsRunning(parent));
    world.Frames(10);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"parent begin", "child begin"}));
    world.scheduler.Stop(parent);  // twice: nothing
    world.scheduler.Stop(RoutineHandle{});
}

TEST(RoutineTest, StopAllTouchesOnlyThatOwner) {
    FlowWorld world;
    Lifetime a, b;
    Trace ta, tb;
    world.scheduler.Start(a, Steps(ta, world.time, 3));
    world.scheduler.Start(a, Steps(ta, world.time, 3));
    RoutineHandle hb = world.scheduler.Start(b, Steps(tb, world.time, 3));
    world.scheduler.StopAll(a);
    EXPECT_EQ(ta.aliveFrames, 0);
    world.Frames(4);
    // The two events are the begin entries of a's two routines, made inside Start; nothing was
    // added after StopAll.
    EXPECT_EQ(ta.events.size(), 2u);
    EXPECT_EQ(tb.events.back(), "end");
    EXPECT_FALSE(world.scheduler.IsRunning(hb));
}

// Hands a routine what it needs to end itself in the way that how selects; scheduler and owner are
// borrowed.
struct SelfStopper {
    Scheduler* scheduler = nullptr;
    Lifetime* owner = nullptr;
    RoutineHandle self;
    Trace trace;
    enum class How { StopHandle, StopAll, Deactivate, Destroy } how = How::StopHandle;
};

Routine StopsItself(SelfStopper& s) {
    FrameProbe probe(&s.trace.aliveFrames);
    // Without this wait the body would run on inside Start, before s.self has been assigned.
    co_await NextFrame();
    switch (s.how) {
    case SelfStopper::How::StopHandle: s.scheduler->Stop(s.self); break;
    case SelfStopper::How::StopAll: s.scheduler->StopAll(*s.owner); break;
    case SelfStopper::How::Deactivate: s.owner->Deactivated(); break;
    case SelfStopper::How::Destroy: s.owner->Destroyed(); break;
    }
    s.trace.Add("after stop, same step");  // the step in progress runs to its next wait
    co_await NextFrame();
    s.trace.Add("never");
}

class SelfStopTest : public ::testing::TestWithParam<SelfStopper::How> {};

// A coroutine cannot be destroyed while its body is running, so an ending made from inside is put
// off until the next wait. The trace then has the entry made after the stop but not the last one,
// and the probe count is back at 0 when the same frame ends.
TEST_P(SelfStopTest, RoutineEndingItselfFinishesTheStepThenIsFreed) {
    FlowWorld world;
    Lifetime owner;
    SelfStopper s;
    s.scheduler = &world.scheduler;
    s.owner = &owner;
    s.how = GetParam();
    s.self = world.scheduler.Start(owner, StopsItself(s));
    world.Frame();
    EXPECT_EQ(s.trace.events, (std::vector<std::string>{"after stop, same step"}));
    EXPECT_EQ(s.trace.aliveFrames, 0);
    EXPECT_FALSE(world.scheduler.IsRunning(s.self));
    world.Frames(3);
    EXPECT_EQ(s.trace.events.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ways, SelfStopTest,
                         ::testing::Values(SelfStopper::How::StopHandle, SelfStopper::How::StopAll,
                                           SelfStopper::How::Deactivate, SelfStopper::How::Destroy));

TEST(RoutineTest, DeactivationEndsRoutinesForGoodButLaterOnesRun) {
    FlowWorld world;
    Lifetime owner;
    Trace before, after;
    RoutineHandle old = world.scheduler.Start(owner, Steps(before, world.time, 3));
    world.Frame();
    // FrameCount was 0 at Start and 1 at the one resume before this, hence begin@0 and frame@1 as
    // the whole trace.
    owner.Deactivated();
    EXPECT_EQ(before.aliveFrames, 0);  // freed when the owner goes inactive, not later
    EXPECT_FALSE(world.scheduler.IsRunning(old));

    // Reactivated: what is started now runs; the old routine stays ended.
    world.scheduler.Start(owner, Steps(after, world.time, 1));
    world.Frames(5);
    EXPECT_EQ(before.events, (std::vector<std::string>{"begin@0", "frame@1"}));
    EXPECT_EQ(after.events.back(), "end");
}

TEST(RoutineTest, DestroyedOwnerEndsRoutinesAndCannotStartNewOnes) {
    FlowWorld world;
    Trace trace;
    {
        Lifetime owner;
        world.scheduler.Start(owner, Steps(trace, world.time, 3));
    }  // a lifetime going out of scope counts as destroyed
    EXPECT_EQ(trace.aliveFrames, 0);

    Lifetime gone;
    gone.Destroyed();
    trace.events.clear();
    // Steps creates the coroutine before Start can refuse it, so Start must free it unrun: an
    // empty handle and no begin entry.
    RoutineHandle h = world.scheduler.Start(gone, Steps(trace, world.time, 1));
    EXPECT_FALSE(h);
    EXPECT_TRUE(trace.events.empty());
    EXPECT_EQ(trace.aliveFrames, 0);
}

struct Spawner {
    Scheduler* scheduler;
    const Time* time;
    Lifetime* owner;
    Trace trace;
    Trace spawned;
};

Routine SpawnsOthers(Spawner& s) {
    co_await NextFrame();
    s.trace.Add("spawning");
    // The new routine runs to its first wait before this Start returns, while the spawning one is
    // still in the middle of its own step.
    s.scheduler->Start(*s.owner, Steps(s.spawned, *s.time, 1));
    s.trace.Add("spawned");
    co_await NextFrame();
    s.trace.Add("done");
}

TEST(RoutineTest, RoutineStartsAnotherFromInsideAStep) {
    FlowWorld world;
    Lifetime owner;
    Spawner s{&world.scheduler, &world.time, &owner, {}, {}};
    world.scheduler.Start(owner, SpawnsOthers(s));
    world.Frame();
    EXPECT_EQ(s.trace.events, (std::vector<std::string>{"spawning", "spawned"}));
    EXPECT_EQ(s.spawned.events, (std::vector<std::string>{"begin@1"}));  // its first step ran at once
    // Both routines now wait for frame 2; the waits made during the pass of frame 1 must not be
    // resumed by that same pass.
    world.Frame();
    EXPECT_EQ(s.trace.events.back(), "done");
    EXPECT_EQ(s.spawned.events.back(), "end");
}

TEST(RoutineTest, SchedulerGoingAwayFreesWaitingRoutines) {
    Trace trace;
    // Declared outside the inner scope so that the owner outlives the scheduler, the reverse of
    // the usual order here.
    Lifetime owner;
    {
        FlowWorld world;
        world.scheduler.Start(owner, Steps(trace, world.time, 10));
        EXPECT_EQ(trace.aliveFrames, 1);
    }
    EXPECT_EQ(trace.aliveFrames, 0);
    owner.Deactivated();  // the scheduler is gone: nothing to tell, nothing breaks
}

} // namespace
