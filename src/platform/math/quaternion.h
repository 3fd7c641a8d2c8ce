#pragma once
// Rotations. Composition reads right to left: (a * b) * v rotates v by b, then by a.
// Euler angles are degrees applied z first, then x, then y (q = Ry * Rx * Rz), the order the
// authored data and the transform's Euler accessors use.
#include <iosfwd>
#include "platform/math/vector3.h"

namespace platform {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    // Euler angles in degrees, z applied first, then x, then y.
    static Quaternion FromEuler(Vector3 degrees);
    static Quaternion FromEuler(float xDegrees, float yDegrees, float zDegrees) {
        return FromEuler(Vector3{xDegrees, yDegrees, zDegrees});
    }

    // Rotation of angleDegrees about axis (any length; zero axis gives identity). Positive angles
    // follow the left-hand rule: AngleAxis(90, up) turns forward into right.
    static Quaternion AngleAxis(float angleDegrees, Vector3 axis);

    // Rotation whose forward (+Z) is along forward and whose up (+Y) leans towards up.
    // A zero forward gives identity; an up parallel to forward picks some perpendicular up.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);

    // Shortest rotation taking direction from onto direction to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // The Euler angles (degrees) this rotation is made of, each in [0, 360). At pitch +-90 the
    // yaw and roll share one axis; the roll is then reported as 0 and the yaw carries the turn.
    Vector3 EulerAngles() const;

    // The rotation as an angle in degrees about a unit axis (identity: 0 about +X).
    void ToAngleAxis(float& angleDegrees, Vector3& axis) const;

    Quaternion Normalized() const;
    // The inverse rotation (the conjugate, scaled for quaternions that are not unit length).
    Quaternion Inverse() const;

    // Exact comparison; use Approximately or Angle for results of arithmetic.
    constexpr bool operator==(const Quaternion&) const = default;
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// Composition: rotate by b, then by a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

inline Quaternion& operator*=(Quaternion& a, Quaternion b) { return a = a * b; }

// Rotates v by q (q is expected to be unit length).
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Cross(u, v);
    return v + q.w * t + Cross(u, t);
}

// Angle in degrees of the rotation taking a to b, in [0, 180].
float Angle(Quaternion a, Quaternion b);

// Spherical interpolation along the shorter arc; t clamped to [0, 1].
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);

// Normalised linear interpolation along the shorter arc; t clamped. Cheaper than Slerp.
Quaternion Lerp(Quaternion a, Quaternion b, float t);

// Rotates from towards to by at most maxDegreesDelta.
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

// Same rotation within maxDegrees (q and -q are the same rotation).
bool Approximately(Quaternion a, Quaternion b, float maxDegrees = 1e-3f);

// For logs and test failure messages.
std::ostream& operator<<(std::ostream& out, Quaternion q);

} // namespace platform
