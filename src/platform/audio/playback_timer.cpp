#include "platform/audio/playback_timer.h"

#include <cmath>

namespace platform {
namespace {

// Frame times are floats summed in double, so 30 frames of 1/60 s may come to a hair under
// 0.5 s. A sound within this much of its end counts as finished, so a 0.5 s sound ends on
// frame 30 and not 31, the same frame a timer of the same length fires.
constexpr double kEndTolerance = 1e-6;

} // namespace

void PlaybackTimer::Start(double now, double length) {
    running_ = length > 0.0;
    length_ = length;
    offset_ = 0.0;
    since_ = now;
}

bool PlaybackTimer::Playing(double now) const {
    return running_ && (loop_ || Played(now) < length_ - kEndTolerance);
}

double PlaybackTimer::Time(double now) const {
    if (!Playing(now)) return 0.0;
    const double played = Played(now);
    return loop_ ? std::fmod(played, length_) : played;
}

void PlaybackTimer::Rebase(double now) {
    if (running_ && !Playing(now)) running_ = false;  // ended before the change, stays ended
    offset_ = Time(now);
    since_ = now;
}

void PlaybackTimer::SetRate(double now, double rate) {
    Rebase(now);
    rate_ = rate > 0.0 ? rate : 0.0;  // negative and NaN rates hold the sound still
}

void PlaybackTimer::SetLooping(double now, bool loop) {
    Rebase(now);
    loop_ = loop;
}

} // namespace platform
