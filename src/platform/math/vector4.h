/*
 * Treats w as a plain fourth component: lengths, dot products, interpolation and comparisons
 * include it, and no operation here divides by it. Operators take and return values, so a
 * constexpr expression leaves its operands untouched; the compound assignments alone change a
 * vector in place. Length-based helpers build on SqrMagnitude, and the clamped Lerp goes through
 * LerpUnclamped.
 */
#pragma once
// Four-component vectors: homogeneous points and matrix rows and columns.
#include <cmath>
#include <iosfwd>

#include "platform/math/scalar.h"
#include "platform/math/vector3.h"

namespace platform {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Explicit, so a Vector3 never turns into four components unnoticed. The default w of 0 suits
    // a direction, which a matrix translation must not move; pass 1 for a point.
    explicit constexpr Vector4(Vector3 v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}

    static const Vector4 zero;
    static const Vector4 one;

    // Drops w without dividing: (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3).
    constexpr Vector3 XYZ() const { return {x, y, z}; }

    // The index is not checked: anything other than 0, 1 or 2 reaches w.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    // Vectors shorter than 1e-5 have no usable direction and come back as zero.
    Vector4 Normalized() const {
        const float length = Magnitude();
        // A NaN length fails this comparison too, and so gives zero.
        if (length > 1e-5f) return {x / length, y / length, z / length, w / length};
        return {};
    }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4& operator+=(Vector4 o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
    constexpr Vector4& operator-=(Vector4 o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
    constexpr Vector4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
    constexpr Vector4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }

    // Exact comparison; use Approximately for results of arithmetic.
    constexpr bool operator==(const Vector4&) const = default;
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, Vector4 v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }

constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
inline float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
// With t = 1.5, going from 0 to 2 gives 3.
constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
inline Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

// Compares squares to avoid the root; a distance exactly at the limit passes.
inline bool Approximately(Vector4 a, Vector4 b, float maxDistance = 1e-5f) {
    return (a - b).SqrMagnitude() <= maxDistance * maxDistance;
}

// For logs and test failure messages.
std::ostream& operator<<(std::ostream& out, Vector4 v);

} // namespace platform
