/*
 * Remembers the watched angle between physics steps and adds its change, scaled and clamped, to
 * the barrier's local x.
 */
#include "mechanics/hazards/barrier_by_rotate.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/transform.h"

namespace Corvane {

void BarrierByRotate::OnFirstFrame() {
    IsActive = true;
    if (const platform::Transform* watched = RotatedObject.Get()) _lastRotate = watched->EulerAngles().z;
}

void BarrierByRotate::OnPhysicsStep() {
    const platform::Transform* watched = RotatedObject.Get();
    if (!IsActive || !watched) return;
    const float angle = watched->EulerAngles().z;
    _deltaRotate = angle - _lastRotate;
    // Turning from 359 to 1 reads as -358 and is skipped, yet the angle is still stored below, so
    // the next step measures from 1.
    if (std::fabs(_deltaRotate) < 100.0f) {
        platform::Transform& own = GetTransform();
        platform::Vector3 local = own.LocalPosition();
        local.x = std::min(std::max(local.x + _deltaRotate * koeffSpeed, LimitXPos.x), LimitXPos.y);
        own.SetLocalPosition(local);
    }
    _lastRotate = angle;
}

} // namespace Corvane
