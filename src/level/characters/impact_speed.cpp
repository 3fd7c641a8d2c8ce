#include "level/characters/impact_speed.h"

#include <algorithm>

#include "platform/physics/components/listeners.h"

namespace Corvane {

float ImpactSpeed(platform::Vector3 ownVelocityBefore, const platform::Collision& collision) {
    const float own = ownVelocityBefore.Magnitude();
    if (!collision.rigidBody) return own;
    // The touch reports the other body's velocity relative to ours, sampled before the solver.
    const float other = (ownVelocityBefore + collision.relativeVelocity).Magnitude();
    return std::max(own, other);
}

} // namespace Corvane
