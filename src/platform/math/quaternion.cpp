#include "platform/math/quaternion.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Wraps degrees into [0, 360). Readings a hair below 360 are rounding noise around 0 and
// read as 0, so a rotation built from 0 reads back as 0 rather than 359.99999.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    if (wrapped >= 360.0 - 1e-4) wrapped = 0.0;
    return static_cast<float>(wrapped);
}

// Unit quaternion from an orthonormal basis (the columns of a rotation matrix).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Pick the largest of w, x, y, z to divide by, for accuracy.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

// Some unit vector perpendicular to v (v unit length).
Vector3 AnyPerpendicular(Vector3 v) {
    const Vector3 other = std::fabs(v.x) < 0.9f ? Vector3::right : Vector3::up;
    return Cross(v, other).Normalized();
}

} // namespace

Quaternion Quaternion::FromEuler(Vector3 degrees) {
    const double toHalfRadians = 3.14159265358979323846 / 360.0;
    const double hx = degrees.x * toHalfRadians, hy = degrees.y * toHalfRadians, hz = degrees.z * toHalfRadians;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // Ry * Rx * Rz written out, in double so the product adds no float rounding.
    return Quaternion{
        static_cast<float>(cy * sx * cz + sy * cx * sz),
        static_cast<float>(sy * cx * cz - cy * sx * sz),
        static_cast<float>(cy * cx * sz - sy * sx * cz),
        static_cast<float>(cy * cx * cz + sy * sx * sz),
    };
}

Vector3 Quaternion::EulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    const double length = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (length == 0.0) return {};
    qx /= length; qy /= length; qz /= length; qw /= length;

    // The rotation matrix M = Ry * Rx * Rz has
    //   M02 = sy cx, M22 = cy cx, M12 = -sx, and row 0 of Ry^T M is (cz, -sz, 0).
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m01 = 2.0 * (qx * qy - qw * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double m21 = 2.0 * (qy * qz + qw * qx);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    double yaw;
    if (std::sqrt(m02 * m02 + m22 * m22) < 1e-6) {
        // Pitch at +-90: yaw and roll turn about the same axis; give it all to yaw.
        yaw = std::atan2(-m20, m00);
    } else {
        yaw = std::atan2(m02, m22);
    }
    // Pitch and roll are taken from M with the yaw undone, so they stay consistent with the
    // yaw even where the yaw itself is poorly conditioned (close to pitch +-90).
    const double sy = std::sin(yaw), cy = std::cos(yaw);
    const double pitch = std::atan2(-m12, sy * m02 + cy * m22);
    const double roll = std::atan2(-(cy * m01 - sy * m21), cy * m00 - sy * m20);

    const double toDegrees = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(pitch * toDegrees), WrapDegrees(yaw * toDegrees), WrapDegrees(roll * toDegrees)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::zero) return identity;
    const double half = angleDegrees * (3.14159265358979323846 / 360.0);
    const float s = static_cast<float>(std::sin(half));
    return {unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    Quaternion q = Normalized();
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    const Vector3 v{q.x, q.y, q.z};
    const float sinHalf = v.Magnitude();
    if (sinHalf < 1e-7f) {
        angleDegrees = 0.0f;
        axis = Vector3::right;
        return;
    }
    angleDegrees = 2.0f * std::atan2(sinHalf, q.w) * kRadToDeg;
    axis = v / sinHalf;
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::zero) return identity;
    Vector3 r = Cross(up, f);
    if (r.SqrMagnitude() < 1e-12f) {
        // Up along forward: any roll will do.
        r = AnyPerpendicular(f);
    } else {
        r = r.Normalized();
    }
    return FromBasis(r, Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::zero || b == Vector3::zero) return identity;
    const float d = Dot(a, b);
    if (d < -0.999999f) {
        // Opposite: half a turn about any axis across both.
        const Vector3 axis = AnyPerpendicular(a);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // Half-way quaternion: (a x b, 1 + a.b) normalised is the rotation by the full angle.
    const Vector3 c = Cross(a, b);
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-10f) return identity;
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::Inverse() const {
    const float lengthSquared = Dot(*this, *this);
    if (lengthSquared == 0.0f) return identity;
    return {-x / lengthSquared, -y / lengthSquared, -z / lengthSquared, w / lengthSquared};
}

float Angle(Quaternion a, Quaternion b) {
    // From the rotation between them; atan2 keeps small angles exact where acos of the dot
    // product would round a tiny difference to a few hundredths of a degree.
    const Quaternion r = a.Normalized().Inverse() * b.Normalized();
    const float sinHalf = Vector3{r.x, r.y, r.z}.Magnitude();
    return 2.0f * std::atan2(sinHalf, std::fabs(r.w)) * kRadToDeg;
}

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = a.Normalized();
    b = b.Normalized();
    float d = Dot(a, b);
    if (d < 0.0f) {
        // q and -q are the same rotation; going via -b takes the shorter arc.
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa, wb;
    if (d > 0.9995f) {
        // Nearly the same rotation: sin(theta) is too small to divide by; lerp instead.
        wa = 1.0f - t;
        wb = t;
    } else {
        const float theta = std::acos(d);
        const float sinTheta = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}
        .Normalized();
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .Normalized();
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f || angle <= maxDegreesDelta) return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

bool Approximately(Quaternion a, Quaternion b, float maxDegrees) { return Angle(a, b) <= maxDegrees; }

} // namespace platform
