/*
 * Parses hex colour text and compares colours within a tolerance.
 */
#include "platform/math/color.h"

#include <cmath>

namespace platform {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<Color> Color::ParseHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text) {
        const int digit = HexDigit(c);
        if (digit < 0) return std::nullopt;
        // Each digit pushes the earlier ones up four bits, so "ff8000" ends as 0xFF8000. Eight
        // digits fill the 32 bits exactly.
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    // The digit count must pick the layout, because the number alone cannot tell "00ff8000" from
    // "ff8000".
    return text.size() == 6 ? FromRgb(value) : FromRgba(value);
}

// The limit is inclusive, and a NaN in any channel makes the result false.
bool Approximately(Color x, Color y, float tolerance) {
    return std::fabs(x.r - y.r) <= tolerance && std::fabs(x.g - y.g) <= tolerance &&
           std::fabs(x.b - y.b) <= tolerance && std::fabs(x.a - y.a) <= tolerance;
}

} // namespace platform
