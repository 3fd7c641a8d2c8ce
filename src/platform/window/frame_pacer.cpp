#include "platform/window/frame_pacer.h"

#include "platform/log/console.h"

namespace platform {

FramePacer::FramePacer(Clock clock, Sleep sleep) : clock_(std::move(clock)), sleep_(std::move(sleep)) {}

void FramePacer::SetVsync(bool accepted) {
    vsyncAccepted_ = accepted;
    vsyncTrusted_ = false;
    probe_ = Probe::Waiting;
    deadline_ = -1.0;
}

void FramePacer::CheckVsync() {
    if (!vsyncAccepted_ || probe_ != Probe::Waiting) return;
    probe_ = Probe::Running;
    probeFrames_ = 0;
    fastFrames_ = 0;
    lastFrame_ = -1.0;
}

void FramePacer::EndFrame() {
    if (targetFrameRate_ <= 0) return;
    const double period = 1.0 / targetFrameRate_;
    const double now = clock_();
    if (probe_ == Probe::Running) {
        // Unpaced while watching, or the pacer's own sleeps would pass for vsync. Each frame
        // counts on its own, so a few slow ones cannot hide that the rest never waited.
        if (lastFrame_ >= 0.0) {
            ++probeFrames_;
            if (now - lastFrame_ < 0.5 * period) ++fastFrames_;
        }
        lastFrame_ = now;
        if (probeFrames_ < kVsyncProbeFrames) return;
        probe_ = Probe::Done;
        vsyncTrusted_ = 2 * fastFrames_ <= probeFrames_;
        if (!vsyncTrusted_) console::Log("Vsync does not hold frames back here; pacing to the target frame rate.");
        deadline_ = -1.0;
        return;
    }
    if (!vsyncTrusted_) Pace(now, period);
}

void FramePacer::Pace(double now, double period) {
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
