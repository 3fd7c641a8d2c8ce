#include "platform/window/frame_pacer.h"

#include "platform/log/console.h"

namespace platform {

FramePacer::FramePacer(Clock clock, Sleep sleep) : clock_(std::move(clock)), sleep_(std::move(sleep)) {}

void FramePacer::SetVsync(bool accepted) {
    vsyncTrusted_ = accepted;
    probeFrames_ = 0;
    probeDone_ = false;
    deadline_ = -1.0;
}

void FramePacer::EndFrame() {
    if (targetFrameRate_ <= 0) return;
    const double period = 1.0 / targetFrameRate_;
    const double now = clock_();
    if (vsyncTrusted_) {
        if (probeDone_) return;
        if (probeFrames_ == 0) probeStart_ = now;
        if (++probeFrames_ <= kVsyncProbeFrames) return;
        probeDone_ = true;
        // Twice the target's speed means presenting never waited.
        if (now - probeStart_ >= 0.5 * period * kVsyncProbeFrames) return;
        console::Log("Vsync does not hold frames back here; pacing to the target frame rate.");
        vsyncTrusted_ = false;
    }
    if (deadline_ < 0.0 || now - deadline_ > period) {
        // The first paced frame, or after a hitch: the next slot starts now, with no rush
        // to catch up.
        deadline_ = now;
        return;
    }
    deadline_ += period;
    if (deadline_ > now) sleep_(deadline_ - now);
}

} // namespace platform
