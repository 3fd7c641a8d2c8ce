#pragma once
// An RGBA8 picture in memory. Rows run bottom-up (row 0 is the bottom row), the same way GL
// reads pixels back and the same way our pixel coordinates run.
#include <cstdint>
#include <vector>

#include "platform/math/color.h"

namespace platform {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Pixel&) const = default;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // width * height, bottom row first

    Image() = default;
    Image(int width_, int height_, Pixel fill = {});

    bool Empty() const { return width <= 0 || height <= 0; }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // Swaps top and bottom, for formats that store the top row first.
    void FlipRows();
};

// Rounds each channel of a 0..1 colour to a byte (values outside are clamped).
Pixel ToPixel(Color c);
Color ToColor(Pixel p);

} // namespace platform
