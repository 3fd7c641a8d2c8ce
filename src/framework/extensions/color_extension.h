#pragma once
// Colours as text: upper-case hex without '#', and back.
#include "framework/extensions/color32.h"
#include "platform/math/color.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Kivhold::Extensions {

class ColorExtension {
public:
    // Each channel clamped to 0..1, times 255, rounded half to even: "RRGGBB" or "RRGGBBAA".
    static std::string ToHex(platform::Color aColor, bool aIncludeAlpha);
    static std::string ToHex(Color32 aColor, bool aIncludeAlpha);

    // A text with '#': every "0x" and '#' removed, then hex pairs RRGGBB[AA] (alpha 255 unless
    // exactly eight digits are left). Otherwise four or more space-separated numbers in the
    // current culture, 0..1 each (a piece that does not read counts as 1); fewer gives all zeros.
    static Color32 ToColor(std::string_view aHex);

    // The byte a channel becomes in ToHex.
    static std::uint8_t ChannelToByte(float aChannel);
};

} // namespace Kivhold::Extensions
