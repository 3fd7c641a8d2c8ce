#pragma once
// A colour as four bytes, the form colour texts are read into.
#include <cstdint>

namespace Kivhold::Extensions {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Color32&) const = default;
};

} // namespace Kivhold::Extensions
