#include <cmath>

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {

// The same rules for both sizes; V is Vector2 or Vector3.
namespace {

template <typename V>
V MoveTowardsImpl(V current, V target, float maxDistanceDelta) {
    const V delta = target - current;
    const float distance = delta.Magnitude();
    if (distance == 0.0f || distance <= maxDistanceDelta) return target;
    return current + delta / distance * maxDistanceDelta;
}

template <typename V>
V ClampMagnitudeImpl(V v, float maxLength) {
    if (v.SqrMagnitude() <= maxLength * maxLength) return v;
    return v.Normalized() * maxLength;
}

template <typename V>
V ProjectImpl(V v, V onNormal) {
    const float lengthSquared = Dot(onNormal, onNormal);
    if (lengthSquared < 1e-15f) return V{};
    return onNormal * (Dot(v, onNormal) / lengthSquared);
}

} // namespace

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector2 ClampMagnitude(Vector2 v, float maxLength) { return ClampMagnitudeImpl(v, maxLength); }
Vector3 ClampMagnitude(Vector3 v, float maxLength) { return ClampMagnitudeImpl(v, maxLength); }

Vector2 Project(Vector2 v, Vector2 onNormal) { return ProjectImpl(v, onNormal); }
Vector3 Project(Vector3 v, Vector3 onNormal) { return ProjectImpl(v, onNormal); }

Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

// atan2 of the cross and dot products stays accurate for tiny and near-straight angles,
// where acos of the normalised dot product loses most of its digits.
float Angle(Vector2 from, Vector2 to) {
    if (from.SqrMagnitude() < 1e-15f || to.SqrMagnitude() < 1e-15f) return 0.0f;
    return std::atan2(std::fabs(Cross(from, to)), Dot(from, to)) * kRadToDeg;
}

float Angle(Vector3 from, Vector3 to) {
    if (from.SqrMagnitude() < 1e-15f || to.SqrMagnitude() < 1e-15f) return 0.0f;
    return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * kRadToDeg;
}

} // namespace platform
