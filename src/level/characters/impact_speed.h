#pragma once
// How hard a character was hit: the larger of its own speed and the other body's speed going
// into the touch (0 for the other side when it is static scenery).
//
// The speeds are the ones before the solver ran: after it, two equal masses that met at 1.2 m/s
// both move at 0.6 m/s, and a hit that plainly exceeds the threshold would not count.
#include "platform/math/vector3.h"

namespace platform {
struct Collision;
}

namespace Corvane {

// ownVelocityBefore: the character's body velocity recorded at the start of the step.
float ImpactSpeed(platform::Vector3 ownVelocityBefore, const platform::Collision& collision);

} // namespace Corvane
