#pragma once
// Where the player hears from (the main camera carries it): spatial sources are heard relative
// to this position and facing.
#include <functional>

#include "platform/math/vector3.h"

namespace platform {

class AudioListener {
public:
    using Changed = std::function<void(Vector3 position, Vector3 forward, Vector3 up)>;
    explicit AudioListener(Changed onChange = {}) : onChange_(std::move(onChange)) {}

    void SetPosition(Vector3 position);
    // Directions need not be unit length; zero vectors keep the previous facing.
    void SetOrientation(Vector3 forward, Vector3 up);

    Vector3 Position() const { return position_; }
    Vector3 Forward() const { return forward_; }
    Vector3 Up() const { return up_; }

private:
    void Notify() const;

    Vector3 position_ = Vector3::zero;
    Vector3 forward_ = Vector3::forward;
    Vector3 up_ = Vector3::up;
    Changed onChange_;
};

} // namespace platform
