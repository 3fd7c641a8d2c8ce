/*
 * Chains one tween per leg: each completion advances _indPoint and calls Move() again, until the
 * points run out, the index returns to 0 and the callback runs.
 */
#include "mechanics/paths/body_mover.h"

#include "platform/tween/tweens.h"

namespace Corvane {

BodyMover& BodyMover::OnOver(std::function<void()> aCallback) {
    _callbackOnOver = std::move(aCallback);
    return *this;
}

void BodyMover::Move() {
    platform::Transform* body = MoveBody.Get();
    if (body && _indPoint < static_cast<int>(MovePoints.size())) {
        // The lambda holds a handle because the mover may be gone when the leg ends.
        platform::Handle<BodyMover> self = this;
        platform::MoveTo(*body, MovePoints[static_cast<std::size_t>(_indPoint)], DurationMove)
            .SetEase(platform::Ease::Linear)
            .OnComplete([self] {
                if (BodyMover* mover = self.Get()) {
                    mover->_indPoint += 1;
                    mover->Move();
                }
            });
        return;
    }
    // Reset before the callback, so that a Move() made from it starts at the first point.
    _indPoint = 0;
    if (_callbackOnOver) _callbackOnOver();
}

void BodyMover::Stop() {
    if (platform::Transform* body = MoveBody.Get()) platform::KillTweensOf(*body);
}

} // namespace Corvane
