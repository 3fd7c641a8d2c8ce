#pragma once
// Holds frames to the target frame rate when presenting does not wait for the display
// (vsync off, refused, or a driver that accepts it and then does not block, as virtual
// displays do), and until vsync has been seen to hold frames back. The clock and the sleep come from outside so the rule can be checked with a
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
    // Whether presenting was asked to wait for vsync and the driver agreed. Agreeing proves
    // nothing: frames are held to the target until the check below has watched vsync hold.
    void SetVsync(bool accepted);
    // Starts watching whether vsync holds frames back. Call it once the game runs at its
    // normal pace (after the first level has loaded): start-up and loading frames are slow
    // anyway and would pass for vsync. Later calls do nothing.
    void CheckVsync();
    bool Pacing() const { return !vsyncTrusted_ && targetFrameRate_ > 0; }

    // Call right after each present; sleeps until the frame's slot has passed.
    void EndFrame();

    // Frames watched before deciding whether vsync blocks; it does when most of them took at
    // least half the target's period.
    static constexpr int kVsyncProbeFrames = 30;

private:
    enum class Probe { Waiting, Running, Done };
    void Pace(double now, double period);

    Clock clock_;
    Sleep sleep_;
    int targetFrameRate_ = 60;
    bool vsyncAccepted_ = false;
    bool vsyncTrusted_ = false;
    Probe probe_ = Probe::Waiting;
    int probeFrames_ = 0;
    int fastFrames_ = 0;
    double lastFrame_ = -1.0;
    double deadline_ = -1.0;
};

} // namespace platform
