#pragma once
// Holds frames to the target frame rate when presenting does not wait for the display
// (vsync off, refused, or a driver that accepts it and then does not block, as virtual
// displays do). The clock and the sleep come from outside so the rule can be checked with a
// fake clock.
#include <functional>

namespace platform {

class FramePacer {
public:
    using Clock = std::function<double()>;        // seconds, monotonic
    using Sleep = std::function<void(double)>;    // seconds

    FramePacer(Clock clock, Sleep sleep);

    // 0 or less: no pacing at all.
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    // Whether presenting was asked to wait for vsync and the driver agreed. It is still
    // watched: if frames come much faster than the target, pacing starts anyway.
    void SetVsync(bool accepted);
    bool Pacing() const { return !vsyncTrusted_ && targetFrameRate_ > 0; }

    // Call right after each present; sleeps until the frame's slot has passed.
    void EndFrame();

    // Frames watched before deciding that vsync does not block.
    static constexpr int kVsyncProbeFrames = 30;

private:
    Clock clock_;
    Sleep sleep_;
    int targetFrameRate_ = 60;
    bool vsyncTrusted_ = false;
    int probeFrames_ = 0;
    bool probeDone_ = false;
    double probeStart_ = 0.0;
    double deadline_ = -1.0;
};

} // namespace platform
