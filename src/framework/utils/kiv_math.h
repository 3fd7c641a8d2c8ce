#pragma once
// Float helpers of the framework. Lerp and Remap extrapolate; only LerpClamped clamps.
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Kivhold::Utils {

class KivMath {
public:
    static bool Equal(float aA, float aB, float aDiff);
    // Every component within aDiff.
    static bool Equal(platform::Vector2 aA, platform::Vector2 aB, float aDiff);
    static bool Equal(platform::Vector3 aA, platform::Vector3 aB, float aDiff);

    static float Lerp(float aLower, float aUpper, float aValue);
    static float LerpClamped(float aLower, float aUpper, float aValue);
    static platform::Vector2 Lerp(platform::Vector2 aLower, platform::Vector2 aUpper, float aCoef);
    // Where aValue lies between the bounds, not clamped.
    static float LerpInv(float aLower, float aUpper, float aValue);

    // aValue moved from the first range to the second, not clamped.
    static float Remap(float aValue, float aLower1, float aUpper1, float aLower2, float aUpper2);

    static float TrimToRange(float aValue, float aLower, float aUpper);

    static float Distance(float aX, float aY);
    static float Distance(platform::Vector2 aValue);
    static float Distance(platform::Vector2 aA, platform::Vector2 aB);
};

} // namespace Kivhold::Utils
