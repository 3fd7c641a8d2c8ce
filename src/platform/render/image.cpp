/*
 * Builds RGBA8 pictures, turns them upside down in place and converts between byte pixels and 0..1
 * float colours.
 */
#include "platform/render/image.h"

#include <algorithm>
#include <cmath>

namespace platform {

Image::Image(int width_, int height_, Pixel fill)
    : width(std::max(width_, 0)), height(std::max(height_, 0)),
      pixels(static_cast<std::size_t>(width) * height, fill) {}

void Image::FlipRows() {
    // Stopping at half the height keeps rows from being swapped back; with height 5, rows 0 and 4
    // then 1 and 3 trade places and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        auto top = pixels.begin() + static_cast<std::ptrdiff_t>(y) * width;
        auto bottom = pixels.begin() + static_cast<std::ptrdiff_t>(height - 1 - y) * width;
        std::swap_ranges(top, top + width, bottom);
    }
}

namespace {
// Rounds to nearest: 0.5 gives 127.5 and so 128, where a bare cast would cut it to 127.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); }
} // namespace

Pixel ToPixel(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color ToColor(Pixel p) { return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f}; }

} // namespace platform
