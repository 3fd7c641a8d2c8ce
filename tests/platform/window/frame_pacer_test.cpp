/*
 * Runs the frame pacer on a made-up clock, so whole seconds of frames are checked exactly and
 * without waiting. A test adds a frame's work to the clock and calls EndFrame, which may sleep;
 * the fake sleep is recorded and moves the same clock. The tests then read the elapsed time, the
 * recorded sleeps or Pacing(). They cover pacing without vsync, the judgement that starts at
 * CheckVsync, and running with no target.
 */
#include "platform/window/frame_pacer.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// A clock that moves only when told, and sleeps that move it.
struct FakeTime {
    double now = 100.0;
    std::vector<double> sleeps;
    // Both lambdas capture this, so the FakeTime must outlive the pacer and stay where it is. The
    // tests declare it first for that reason.
    platform::FramePacer Pacer() {
        return platform::FramePacer([this] { return now; }, [this](double s) {
            sleeps.push_back(s);
            now += s;
        });
    }
};

constexpr double kPeriod = 1.0 / 60.0;

TEST(FramePacer, WithoutVsyncFastFramesAreHeldToTheTarget) {
    FakeTime time;
    platform::FramePacer pacer = time.Pacer();
    pacer.SetVsync(false);
    const double start = time.now;
    for (int i = 0; i < 61; ++i) {
        time.now += 0.004;  // the frame's work
        pacer.EndFrame();
    }
    // The first frame has no earlier one to wait for and ends after its 4 ms of work. The other 60
    // take a period each, giving 1.004 s.
    EXPECT_NEAR(time.now - start, 0.004 + 60 * kPeriod, 1e-9) << "61 frames end 60 periods after the first";
}

TEST(FramePacer, AHitchIsNotCaughtUpWithARushOfFrames) {
    FakeTime time;
    platform::FramePacer pacer = time.Pacer();
    pacer.SetVsync(false);
    pacer.EndFrame();
    time.now += 0.5;  // a long frame
    pacer.EndFrame();
    // Drops the earlier sleeps so that only the frame after the hitch is looked at.
    time.sleeps.clear();
    time.now += 0.001;
    pacer.EndFrame();
    ASSERT_EQ(time.sleeps.size(), 1u);
    // The schedule starts again from the end of the long frame: 16.67 ms less 1 ms of work leaves
    // a sleep of about 15.67 ms. A pacer still owing the lost half second would not sleep here.
    EXPECT_NEAR(time.sleeps[0], kPeriod - 0.001, 1e-9);
}

TEST(FramePacer, VsyncThatHoldsFramesIsTrusted) {
    FakeTime time;
    platform::FramePacer pacer = time.Pacer();
    pacer.SetVsync(true);
    pacer.CheckVsync();
    for (int i = 0; i < 100; ++i) {
        time.now += kPeriod;  // presenting waited for the display
        pacer.EndFrame();
    }
    EXPECT_TRUE(time.sleeps.empty());
    EXPECT_FALSE(pacer.Pacing());
}

// Frames of a run in turn: the slow ones of start-up and loading, then the game's own.
struct Frames {
    double seconds;
    int frames;
};

TEST(FramePacer, VsyncIsJudgedOnlyOnceTheGameRunsAndSlowFramesDoNotPassForIt) {
    struct Case {
        const char* what;
        std::vector<Frames> before;  // frames before CheckVsync
        std::vector<Frames> after;
        bool paced;
    };
    // In the second case the first 13 frames average 0.62 / 13, about 48 ms, so a plain mean would
    // take them for blocking vsync. The last case is the reverse: a single 1 ms frame among 50
    // full periods must not turn pacing on.
    const Case cases[] = {
        {"vsync that does not block, after slow loading frames", {{0.040, 40}}, {{0.002, 60}}, true},
        {"a few slow frames within the check", {}, {{0.002, 10}, {0.2, 3}, {0.002, 40}}, true},
        {"vsync that blocks", {{0.040, 40}}, {{kPeriod, 60}}, false},
        {"vsync that blocks, one hitch", {}, {{kPeriod, 10}, {0.001, 1}, {kPeriod, 40}}, false},
    };
    for (const Case& c : cases) {
        FakeTime time;
        platform::FramePacer pacer = time.Pacer();
        pacer.SetVsync(true);
        auto play = [&](const std::vector<Frames>& runs) {
            for (const Frames& run : runs)
                for (int i = 0; i < run.frames; ++i) {
                    time.now += run.seconds;
                    pacer.EndFrame();
                }
        };
        play(c.before);
        // Holds even where no frames came before, so pacing is on from SetVsync onwards.
        EXPECT_TRUE(pacer.Pacing()) << c.what << ": held to the target until checked";
        pacer.CheckVsync();
        play(c.after);
        EXPECT_EQ(pacer.Pacing(), c.paced) << c.what;
    }
}

TEST(FramePacer, UncheckedOrRefusedVsyncHoldsSixtyFramesASecond) {
    // Accepted vsync is left unchecked here, while refused vsync is checked; both must end at
    // 1.002 s.
    for (bool accepted : {true, false}) {
        FakeTime time;
        platform::FramePacer pacer = time.Pacer();
        pacer.SetVsync(accepted);
        if (!accepted) pacer.CheckVsync();  // nothing to check
        const double start = time.now;
        for (int i = 0; i < 61; ++i) {
            time.now += 0.002;
            pacer.EndFrame();
        }
        EXPECT_NEAR(time.now - start, 0.002 + 60 * kPeriod, 1e-9) << "accepted " << accepted;
    }
}

TEST(FramePacer, NoTargetMeansNoPacing) {
    FakeTime time;
    platform::FramePacer pacer = time.Pacer();
    pacer.SetVsync(false);
    pacer.SetTargetFrameRate(0);
    // The clock stands still between these frames, so with a target each frame after the first
    // would have to sleep.
    for (int i = 0; i < 10; ++i) pacer.EndFrame();
    EXPECT_TRUE(time.sleeps.empty());
}

} // namespace
