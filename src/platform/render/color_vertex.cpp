/*
 * Packs a colour into four bytes, red lowest, rounding each channel, so 0.5 becomes 128.
 */
#include "platform/render/color_vertex.h"

#include <cmath>

namespace platform {

std::uint32_t PackColor(Color c) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(Clamp01(v) * 255.0f)); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

} // namespace platform
