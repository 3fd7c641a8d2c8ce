#pragma once
// Two-component vectors: screen points, UI sizes and anchors, 2D directions.
#include <cmath>
#include <iosfwd>

#include "platform/math/scalar.h"

namespace platform {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;

    float& operator[](int i) { return i == 0 ? x : y; }
    constexpr float operator[](int i) const { return i == 0 ? x : y; }

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    // Vectors shorter than 1e-5 have no usable direction and come back as zero.
    Vector2 Normalized() const {
        const float length = Magnitude();
        if (length > 1e-5f) return {x / length, y / length};
        return {};
    }
    void Normalize() { *this = Normalized(); }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

    // Exact comparison; use Approximately for results of arithmetic.
    constexpr bool operator==(const Vector2&) const = default;
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }

constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// z of the 3D cross product: positive when b is counter-clockwise from a.
constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Component-wise product.
constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

inline float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

inline Vector2 Min(Vector2 a, Vector2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
inline Vector2 Max(Vector2 a, Vector2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }

// Moves current towards target by at most maxDistanceDelta, never past it.
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);

// Unsigned angle between two directions in degrees, 0 when either is (nearly) zero.
float Angle(Vector2 from, Vector2 to);

// Same direction, length at most maxLength.
Vector2 ClampMagnitude(Vector2 v, float maxLength);

// The part of v along onNormal (zero when onNormal is zero).
Vector2 Project(Vector2 v, Vector2 onNormal);

// Close enough for results of arithmetic: within maxDistance of each other.
inline bool Approximately(Vector2 a, Vector2 b, float maxDistance = 1e-5f) {
    return (a - b).SqrMagnitude() <= maxDistance * maxDistance;
}

// For logs and test failure messages.
std::ostream& operator<<(std::ostream& out, Vector2 v);

} // namespace platform
