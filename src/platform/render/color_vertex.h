#pragma once
// The vertex of everything drawn unlit: lines, sprites and the 2D layer.
#include <cstdint>

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {

struct ColorVertex {
    Vector3 position;
    Vector2 uv;
    std::uint32_t rgba = 0xFFFFFFFFu;  // bytes r, g, b, a in memory order
};

// Packs a 0..1 colour (clamped) into ColorVertex::rgba.
std::uint32_t PackColor(Color c);

} // namespace platform
