#pragma once
// Bad values from authored data or game code: warn, naming the thing, and carry on with a safe
// value. Internal to the physics module.
#include <string_view>

#include "platform/physics/shapes.h"

namespace platform::physics {

inline constexpr float kMinSize = 0.001f;

float CheckedMass(float mass, std::string_view owner);
float CheckedSize(float size, std::string_view owner, std::string_view what);
float CheckedNonNegative(float value, std::string_view owner, std::string_view what);
Vector3 CheckedVector(Vector3 value, Vector3 fallback, std::string_view owner, std::string_view what);
Pose CheckedPose(const Pose& pose, const Pose& fallback, std::string_view owner);

} // namespace platform::physics
