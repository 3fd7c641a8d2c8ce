/*
 * Blends two angles, given within -180 to 180 degrees, along the shorter way round and returns the
 * result in that same range.
 */
#include "framework/utils/kiv_angle.h"

#include <cmath>

namespace Kivhold::Utils {

float KivAngle::LerpDeg(float aLower, float aUpper, float aCoef) {
    // From 170 to -170 at 0.75, the target becomes 190, v is 185 and the result is -175.
    if (std::fabs(aLower - aUpper) > 180.0f) {
        if (aLower > aUpper)
            aUpper += 360.0f;
        else
            aUpper -= 360.0f;
    }
    const float v = (aUpper - aLower) * aCoef + aLower;
    float r = std::fmod(std::fabs(v), 360.0f);
    if (r > 180.0f) r -= 360.0f;
    return v < 0.0f ? -r : r;
}

} // namespace Kivhold::Utils
