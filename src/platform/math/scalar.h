#pragma once
// Scalar helpers shared by the math types and the game code.
#include <cmath>
#include <limits>

namespace platform {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

inline int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

inline float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// The engine's lerp clamps t; LerpUnclamped extrapolates.
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
inline float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

// Steps current towards target by at most maxDelta, never past it.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Equal within a relative tolerance of 1e-6, and never stricter than a few denormal steps,
// so values that went through different but equivalent arithmetic still compare equal.
bool Approximately(float a, float b);

// 1 for zero and positive values, -1 for negative ones.
inline float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// Wraps t into [0, length).
float Repeat(float t, float length);

// Bounces t between 0 and length.
float PingPong(float t, float length);

// Shortest signed difference from current to target, in degrees, in (-180, 180].
float DeltaAngle(float current, float target);

// Hermite ease between from and to, t clamped to [0, 1].
float SmoothStep(float from, float to, float t);

// Round to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4); saturates out of range.
int RoundToInt(float value);

} // namespace platform
