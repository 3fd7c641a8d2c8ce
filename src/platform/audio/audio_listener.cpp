/*
 * Keeps the listener's position and facing, and passes all three vectors on after every set call,
 * changed or not.
 */
#include "platform/audio/audio_listener.h"

namespace platform {

void AudioListener::SetPosition(Vector3 position) {
    position_ = position;
    Notify();
}

void AudioListener::SetOrientation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    const Vector3 u = up.Normalized();
    // Each direction is judged separately, so a zero up vector does not block a new forward.
    if (f != Vector3::zero) forward_ = f;
    if (u != Vector3::zero) up_ = u;
    Notify();
}

void AudioListener::Notify() const {
    if (onChange_) onChange_(position_, forward_, up_);
}

} // namespace platform
