/*
 * Compares, blends and measures floats and vectors without keeping any state. The vector overloads
 * of Equal and Lerp go component by component through the scalar ones, and LerpClamped limits the
 * coefficient before it hands over to Lerp.
 */
#include "framework/utils/kiv_math.h"

#include <algorithm>
#include <cmath>

namespace Kivhold::Utils {

bool KivMath::Equal(float aA, float aB, float aDiff) { return std::fabs(aA - aB) <= aDiff; }

bool KivMath::Equal(platform::Vector2 aA, platform::Vector2 aB, float aDiff) {
    return Equal(aA.x, aB.x, aDiff) && Equal(aA.y, aB.y, aDiff);
}

bool KivMath::Equal(platform::Vector3 aA, platform::Vector3 aB, float aDiff) {
    return Equal(aA.x, aB.x, aDiff) && Equal(aA.y, aB.y, aDiff) && Equal(aA.z, aB.z, aDiff);
}

// Lerp(10, 20, 1.5) gives 30 - 5 = 25, past the upper bound.
float KivMath::Lerp(float aLower, float aUpper, float aValue) { return aUpper * aValue + (1.0f - aValue) * aLower; }

float KivMath::LerpClamped(float aLower, float aUpper, float aValue) {
    return Lerp(aLower, aUpper, std::clamp(aValue, 0.0f, 1.0f));
}

platform::Vector2 KivMath::Lerp(platform::Vector2 aLower, platform::Vector2 aUpper, float aCoef) {
    return {Lerp(aLower.x, aUpper.x, aCoef), Lerp(aLower.y, aUpper.y, aCoef)};
}

// Equal bounds divide by zero, so the result is then infinite or NaN.
float KivMath::LerpInv(float aLower, float aUpper, float aValue) { return (aValue - aLower) / (aUpper - aLower); }

float KivMath::Remap(float aValue, float aLower1, float aUpper1, float aLower2, float aUpper2) {
    // Remap(5, 0, 10, 100, 200) has f = 0.5 and gives 100 + 50 = 150.
    const float f = (aValue - aLower1) / (aUpper1 - aLower1);
    return f * aUpper2 + (1.0f - f) * aLower2;
}

float KivMath::TrimToRange(float aValue, float aLower, float aUpper) {
    // The upper bound is tested first, so it wins when the bounds are crossed.
    if (aValue > aUpper) return aUpper;
    return std::max(aValue, aLower);
}

float KivMath::Distance(float aX, float aY) { return std::sqrt(aX * aX + aY * aY); }

float KivMath::Distance(platform::Vector2 aValue) { return aValue.Magnitude(); }

float KivMath::Distance(platform::Vector2 aA, platform::Vector2 aB) { return (aA - aB).Magnitude(); }

} // namespace Kivhold::Utils
