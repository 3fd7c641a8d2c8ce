#pragma once
// A half-line from origin along a unit direction, e.g. from the camera through a pixel.
#include "platform/math/vector3.h"

namespace platform {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace platform
