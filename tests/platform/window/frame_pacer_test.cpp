/*
 * Drives the pacer with a fake clock and a fake sleep, so the timings are exact and no real time
 * passes. A test moves the clock by the frame's work and calls EndFrame, which may sleep and so
 * move the clock further. The recorded sleeps show whether and how long the pacer waited.
 */
#include "platform/window/frame_pacer.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// A clock that moves only when told, and sleeps that move it.
struct FakeTime {
    double now = 100.0;
    std::vector<double> sleeps;
    // Both lambdas hold this object's address, so it must outlive the pacer and stay where it is.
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
    // The first EndFrame has nothing to wait for and ends at 0.004; the other 60 end one period
    // apart, a full second later.
    for (int i = 0; i < 61; ++i) {
        time.now += 0.004;  // the frame's work
        pacer.EndFrame();
    }
    EXPECT_NEAR(time.now - start, 0.004 + 60 * kPeriod, 1e-9) << "61 frames end 60 periods after the first";
}

TEST(FramePacer, AHitchIsNotCaughtUpWithARushOfFrames) {
    FakeTime time;
    platform::FramePacer pacer = time.Pacer();
    pacer.SetVsync(false);
    pacer.EndFrame();
    // Half a second is 30 periods. Without a fresh start after it, the next frame would count as
    // late and not sleep at all.
    time.now += 0.5;  // a long frame
    pacer.EndFrame();
    time.sleeps.clear();
    time.now += 0.001;
    pacer.EndFrame();
    ASSERT_EQ(time.sleeps.size(), 1u);
    EXPECT_NEAR(time.sleeps[0], kPeriod - 0.001, 1e-9);
}

TEST(FramePacer, VsyncThatHoldsFramesIsTrusted) {
    FakeTime time;
    platform::FramePacer pacer = time.Pacer();
    pacer.SetVsync(true);
    for (int i = 0; i < 100; ++i) {
        time.now += kPeriod;  // presenting waited for the display
        pacer.EndFrame();
    }
    EXPECT_TRUE(time.sleeps.empty());
    EXPECT_FALSE(pacer.Pacing());
}

TEST(FramePacer, VsyncThatDoesNotBlockIsFoundOutAndPaced) {
    FakeTime time;
    platform::FramePacer pacer = time.Pacer();
    pacer.SetVsync(true);
    // Frames of 1 ms are far too short for a 60 Hz display. The five beyond the probe leave room
    // for paced frames that sleep.
    for (int i = 0; i < platform::FramePacer::kVsyncProbeFrames + 5; ++i) {
        time.now += 0.001;
        pacer.EndFrame();
    }
    EXPECT_TRUE(pacer.Pacing());
    EXPECT_FALSE(time.sleeps.empty());
}

TEST(FramePacer, NoTargetMeansNoPacing) {
    FakeTime time;
    platform::FramePacer pacer = time.Pacer();
    pacer.SetVsync(false);
    // Zero turns pacing off. The clock stands still in this loop, so a pacer with a target would
    // have to sleep.
    pacer.SetTargetFrameRate(0);
    for (int i = 0; i < 10; ++i) pacer.EndFrame();
    EXPECT_TRUE(time.sleeps.empty());
}

} // namespace
