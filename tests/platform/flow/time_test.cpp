/*
 * Checks how one raw frame delta feeds several clocks and decides the number of physics steps.
 * BeginFrame clamps the delta, scales it and advances the totals; PhysicsStepsDue then says how
 * many 0.02 s steps to run, each enclosed by BeginPhysicsStep and EndPhysicsStep. Some tests make
 * these calls themselves, while others let FlowWorld run the whole frame and count steps through
 * its hook. The real-time clock stands apart from all this and is neither capped nor scaled.
 */
#include "platform/flow/time.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "flow_world.h"
#include "platform/log/capture.h"

namespace {

using platform::Time;
using flowtest::kFrame;

struct DeltaCase {
    const char* name;
    float scale;
    float delta;
    float unscaled;  // expected
    float scaled;    // expected
};

class FrameDeltaTest : public ::testing::TestWithParam<DeltaCase> {};

TEST_P(FrameDeltaTest, ClampsBeforeScaling) {
    const DeltaCase& c = GetParam();
    Time time;
    time.SetTimeScale(c.scale);
    time.BeginFrame(c.delta);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), c.unscaled);
    EXPECT_FLOAT_EQ(time.DeltaTime(), c.scaled);
    // After a single frame from zero the totals equal that frame's deltas, so one case checks
    // both.
    EXPECT_DOUBLE_EQ(time.GameTime(), c.scaled);
    EXPECT_DOUBLE_EQ(time.UnscaledTime(), c.unscaled);
}

// A negative delta counts as zero, so clocks never run backwards. NaN needs the same treatment,
// because once added to a running total it would stay there for good.
INSTANTIATE_TEST_SUITE_P(
    Deltas, FrameDeltaTest,
    ::testing::Values(DeltaCase{"normal", 1.0f, kFrame, kFrame, kFrame},
                      DeltaCase{"half_speed", 0.5f, kFrame, kFrame, kFrame * 0.5f},
                      DeltaCase{"paused", 0.0f, kFrame, kFrame, 0.0f},
                      DeltaCase{"hitch", 1.0f, 2.0f, 1.0f / 3.0f, 1.0f / 3.0f},
                      // The cap applies to the raw delta: fast motion may still cover 2/3 s.
                      DeltaCase{"hitch_fast_motion", 2.0f, 2.0f, 1.0f / 3.0f, 2.0f / 3.0f},
                      DeltaCase{"negative", 1.0f, -0.5f, 0.0f, 0.0f},
                      DeltaCase{"nan", 1.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimeTest, PausedTimeFreezesScaledClocksButNotUnscaledOrReal) {
    flowtest::FlowWorld world;
    int steps = 0;
    world.physicsHook = [&] { ++steps; };
    world.Frames(30);
    const double gameTime = world.time.GameTime();
    const int stepsBefore = steps;

    world.time.SetTimeScale(0.0f);
    world.Frames(30);
    EXPECT_DOUBLE_EQ(world.time.GameTime(), gameTime);
    EXPECT_EQ(steps, stepsBefore);
    EXPECT_FLOAT_EQ(world.time.DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(world.time.UnscaledDeltaTime(), kFrame);
    // 30 running and 30 paused frames of 1/60 s make 1 s unscaled, while game time stays at the
    // 0.5 s it had before the pause. The tolerance covers the rounding of the float delta.
    EXPECT_NEAR(world.time.UnscaledTime(), 1.0, 1e-5);
    EXPECT_NEAR(world.time.RealTimeSinceStartup(), 1.0, 1e-5);
    EXPECT_EQ(world.time.FrameCount(), 60);
}

TEST(TimeTest, RealTimeIsNotCappedAndFollowsTheClock) {
    flowtest::FlowWorld world;
    // With no separate real value, Frame moves the wall clock by the same 5 s, so the capped delta
    // and the uncapped clock can be compared.
    world.Frame(5.0f);  // a five-second stall
    EXPECT_FLOAT_EQ(world.time.UnscaledDeltaTime(), Time::kMaxUnscaledDelta);
    EXPECT_DOUBLE_EQ(world.time.RealTimeSinceStartup(), 5.0);
    world.realNow = 7.25;  // the wall clock moves inside a frame too
    // No new frame has begun, so the clock must be read at the call and not stored once per frame.
    EXPECT_DOUBLE_EQ(world.time.RealTimeSinceStartup(), 7.25);
}

TEST(TimeTest, DefaultRealClockStartsNearZeroAndRuns) {
    Time time;
    const double first = time.RealTimeSinceStartup();
    EXPECT_GE(first, 0.0);
    // A loose bound that allows for a slow start but catches a clock counting from some distant
    // epoch.
    EXPECT_LT(first, 60.0);
    // Two quick readings may be equal, so only going backwards is ruled out.
    EXPECT_GE(time.RealTimeSinceStartup(), first);
}

struct StepCase {
    const char* name;
    float scale;
    int frames;
    float delta;
    long expectedSteps;
};

class PhysicsStepCountTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(PhysicsStepCountTest, StepsFollowScaledTime) {
    const StepCase& c = GetParam();
    flowtest::FlowWorld world;
    long steps = 0;
    world.physicsHook = [&] { ++steps; };
    world.time.SetTimeScale(c.scale);
    world.Frames(c.frames, c.delta);
    EXPECT_EQ(steps, c.expectedSteps);
    // Each step adds exactly 0.02 s, whatever the time scale or frame length.
    EXPECT_NEAR(world.time.FixedTime(), steps * 0.02, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PhysicsStepCountTest,
    ::testing::Values(StepCase{"one_second_at_60fps", 1.0f, 60, kFrame, 50},
                      StepCase{"ten_seconds_at_60fps", 1.0f, 600, kFrame, 500},
                      StepCase{"one_second_at_30fps", 1.0f, 30, 1.0f / 30.0f, 50},
                      StepCase{"double_speed", 2.0f, 60, kFrame, 100},
                      StepCase{"quarter_speed", 0.25f, 60, kFrame, 12},
                      StepCase{"paused", 0.0f, 60, kFrame, 0},
                      // Each frame needs 16.7 steps; 8 run and the backlog is dropped.
                      StepCase{"hitches_are_capped", 1.0f, 3, 1.0f / 3.0f, 24}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimeTest, CappedFrameDoesNotLeaveABacklogForTheNextFrames) {
    flowtest::FlowWorld world;
    int steps = 0;
    world.physicsHook = [&] { ++steps; };
    world.Frame(1.0f / 3.0f);
    EXPECT_EQ(steps, Time::kMaxPhysicsStepsPerFrame);
    steps = 0;
    world.Frame(kFrame);
    // A frame of 1/60 s is shorter than a step, so at most one can fall due. Had the more than 8
    // steps left over from the long frame been kept, another full batch would run here.
    EXPECT_LE(steps, 1);
}

TEST(TimeTest, InsideAPhysicsStepFrameTimeIsTheStepAndGameTimeIsFixedTime) {
    flowtest::FlowWorld world;
    world.time.SetTimeScale(0.5f);
    bool checked = false;
    world.physicsHook = [&] {
        // Shows that the hook ran at all. Ten frames at half speed give about 0.083 s, enough for
        // four steps; without any step the expectations in the hook would pass unseen.
        checked = true;
        EXPECT_TRUE(world.time.InPhysicsStep());
        EXPECT_FLOAT_EQ(world.time.DeltaTime(), 0.02f);  // regardless of the time scale
        EXPECT_DOUBLE_EQ(world.time.GameTime(), world.time.FixedTime());
    };
    world.frameHook = [&] {
        EXPECT_FALSE(world.time.InPhysicsStep());
        // The frame hook runs after the steps, so DeltaTime must have gone back from the step
        // length to the scaled frame delta.
        EXPECT_FLOAT_EQ(world.time.DeltaTime(), kFrame * 0.5f);
    };
    world.Frames(10);
    EXPECT_TRUE(checked);
}

TEST(TimeTest, FixedTimeNeverRunsAheadOfGameTime) {
    flowtest::FlowWorld world;
    // The mix has deltas just under and just over one step, a zero, and 0.3 s, which is 15 steps
    // and so goes over the cap and drops time.
    const float deltas[] = {0.001f, 0.05f, kFrame, 0.3f, 0.0f, 0.019f, 0.021f, 1.0f / 30.0f};
    for (int round = 0; round < 20; ++round) {
        for (float delta : deltas) {
            world.time.BeginFrame(delta);
            // Read before the steps, because inside a step GameTime returns the fixed time and the
            // comparison would prove nothing.
            const double frameGameTime = world.time.GameTime();
            for (int i = world.time.PhysicsStepsDue(); i > 0; --i) {
                world.time.BeginPhysicsStep();
                EXPECT_LE(world.time.FixedTime(), frameGameTime + 1e-9);
                world.time.EndPhysicsStep();
            }
        }
    }
}

// A level loaded after others must step like the same level loaded first: with 50 steps a
// second against 60 frames, whatever part-step earlier frames left shifts every later step.
TEST(TimeTest, RestartingTheStepPhaseStepsLikeAFreshStart) {
    // Runs the steps as well as counting them, since a part-step is carried over correctly only if
    // the due steps are really taken.
    auto stepsPerFrame = [](Time& time, int frames) {
        std::vector<int> steps;
        for (int i = 0; i < frames; ++i) {
            time.BeginFrame(kFrame);
            const int due = time.PhysicsStepsDue();
            for (int step = 0; step < due; ++step) {
                time.BeginPhysicsStep();
                time.EndPhysicsStep();
            }
            steps.push_back(due);
        }
        return steps;
    };
    Time fresh;
    const std::vector<int> expected = stepsPerFrame(fresh, 12);
    // Six frames of 1/60 s make 0.1 s, exactly five steps, so the pattern repeats after six. One
    // to five earlier frames therefore cover each different remainder, from about 16.7 ms down to
    // 3.3 ms.
    for (int earlier = 1; earlier <= 5; ++earlier) {
        Time played;
        stepsPerFrame(played, earlier);
        played.RestartStepPhase();
        // The part-step left over is the gap between the two clocks, so a restart has to close it.
        const double lag = played.GameTime() - played.FixedTime();
        EXPECT_NEAR(lag, 0.0, 1e-9) << "game time keeps pace with physics time";
        EXPECT_EQ(stepsPerFrame(played, 12), expected) << earlier << " earlier frames";
    }
}

TEST(TimeTest, NegativeTimeScaleBecomesZeroWithAWarning) {
    platform::console::LogCapture log;
    Time time;
    time.SetTimeScale(-1.0f);
    EXPECT_EQ(time.TimeScale(), 0.0f);
    time.SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(time.TimeScale(), 0.0f);
    // One warning for the negative value and one for NaN, so neither is replaced silently.
    EXPECT_EQ(log.Messages(platform::LogKind::Warning).size(), 2u);
}

TEST(TimeTest, FrameCountAndTargetFrameRate) {
    Time time;
    EXPECT_EQ(time.FrameCount(), 0);
    EXPECT_EQ(time.TargetFrameRate(), 60);
    time.BeginFrame(kFrame);
    EXPECT_EQ(time.FrameCount(), 1);
    time.SetTargetFrameRate(30);
    EXPECT_EQ(time.TargetFrameRate(), 30);
    // One frame is about 0.0167 s, less than a 0.02 s step, so nothing is due yet.
    EXPECT_EQ(time.PhysicsStepsDue(), 0);  // the target rate has no say over physics
}

} // namespace
