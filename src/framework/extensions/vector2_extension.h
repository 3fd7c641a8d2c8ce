#pragma once
// Copies of a Vector2 with something changed.
#include "platform/math/scalar.h"
#include "platform/math/vector2.h"

#include <cmath>

namespace Kivhold::Extensions {

class Vector2Extension {
public:
    static platform::Vector2 SetX(platform::Vector2 aVector, float aX) { return {aX, aVector.y}; }
    static platform::Vector2 SetY(platform::Vector2 aVector, float aY) { return {aVector.x, aY}; }
    // Halves go to the even integer, as everywhere the game rounds.
    static platform::Vector2 Round(platform::Vector2 aVector) {
        return {std::nearbyint(aVector.x), std::nearbyint(aVector.y)};
    }
    // Toward zero: -1.5 becomes -1.
    static platform::Vector2 Floor(platform::Vector2 aVector) { return {std::trunc(aVector.x), std::trunc(aVector.y)}; }
};

} // namespace Kivhold::Extensions
