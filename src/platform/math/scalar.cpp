#include "platform/math/scalar.h"

#include <algorithm>
#include <cfenv>

namespace platform {

bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

float Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    float wrapped = t - std::floor(t / length) * length;
    // Rounding can land on length itself for a tiny negative t.
    if (wrapped >= length || wrapped < 0.0f) wrapped = 0.0f;
    return wrapped;
}

float PingPong(float t, float length) {
    const float wrapped = Repeat(t, length * 2.0f);
    return length - std::fabs(wrapped - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return LerpUnclamped(from, to, t);
}

int RoundToInt(float value) {
    // nearbyint follows the rounding mode; the game relies on halves going to even.
    const int saved = std::fegetround();
    if (saved != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    const float rounded = std::nearbyint(value);
    if (saved != FE_TONEAREST) std::fesetround(saved);
    // Out-of-range values saturate instead of overflowing; NaN reads as 0.
    if (std::isnan(rounded)) return 0;
    if (rounded >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (rounded < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

} // namespace platform
