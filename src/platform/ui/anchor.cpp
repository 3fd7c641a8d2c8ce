/*
 * Rounds a float offset using the current floating-point rounding mode, by default half-to-even.
 */
#include "platform/ui/anchor.h"

#include <cmath>

namespace platform {

int AnchorOffset(float offset) {
    return static_cast<int>(std::nearbyint(offset));
}

} // namespace platform
