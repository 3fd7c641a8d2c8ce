/*
 * Turns colours into hex text and reads them back from hex or from spaced numbers. Both ToHex
 * forms end in the byte version, with float channels going through ChannelToByte first. ToColor
 * picks its reader by looking for '#': hex pairs go through HexPair, while number pieces go
 * through ParseInCurrentCulture and then the same ChannelToByte.
 */
#include "framework/extensions/color_extension.h"

#include "framework/extensions/string_extension.h"
#include "platform/base/culture.h"
#include "platform/base/number_text.h"
#include "platform/base/strings.h"
#include "platform/math/scalar.h"

#include <cmath>
#include <optional>

namespace Kivhold::Extensions {

namespace {

void AppendHexByte(std::string& out, std::uint8_t value) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    // High digit first: 200 is 12 * 16 + 8, written "C8".
    out += kDigits[value >> 4];
    out += kDigits[value & 0x0F];
}

std::uint8_t HexPair(std::string_view text, std::size_t at) {
    // A position past the end counts as 0, so short texts can be read without a length check.
    auto digit = [&](std::size_t i) { return i < text.size() ? StringExtension::HexToInt(text[i]) : 0; };
    return static_cast<std::uint8_t>(digit(at) * 16 + digit(at + 1));
}

// The text to remove must not be empty, or the loop would never advance. It makes one pass, so a
// match formed by a removal stays: taking "0x" from "00xx" leaves "0x".
std::string RemoveAll(std::string_view text, std::string_view what) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, what.size()) == what) {
            i += what.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

// A number in the current culture: its decimal separator only (a '.' under a comma culture does
// not read), an optional exponent.
std::optional<float> ParseInCurrentCulture(std::string_view piece) {
    const std::string& separator = platform::CurrentCulture().decimalSeparator;
    const std::string_view trimmed = platform::TrimAscii(piece);
    if (separator != "." && trimmed.find('.') != std::string_view::npos) return std::nullopt;
    // Rebuilt rather than replaced in place: GCC 12 warns falsely about string::replace here.
    std::string text;
    for (std::size_t i = 0; i < trimmed.size();) {
        if (trimmed.substr(i, separator.size()) == separator) {
            text += '.';
            i += separator.size();
        } else {
            text += trimmed[i++];
        }
    }
    int exponent = 0;
    // The exponent is split off and applied separately. Under a comma culture "2,5e-1" becomes
    // mantissa 2.5 and exponent -1, giving 0.25.
    if (const auto e = text.find_first_of("eE"); e != std::string::npos) {
        const auto parsed = platform::ParseInt(std::string_view(text).substr(e + 1));
        if (!parsed) return std::nullopt;
        exponent = *parsed;
        text.erase(e);
    }
    // A comma still here was not the decimal separator, so grouped digits such as "1,000" are
    // refused.
    if (text.find(',') != std::string::npos) return std::nullopt;
    const auto mantissa = platform::ParseDouble(text);
    if (!mantissa) return std::nullopt;
    return static_cast<float>(*mantissa * std::pow(10.0, exponent));
}

} // namespace

std::uint8_t ColorExtension::ChannelToByte(float aChannel) {
    // Clamping first keeps the product within 0..255, so the cast cannot wrap. For example, 0.5
    // gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(platform::RoundToInt(platform::Clamp01(aChannel) * 255.0f));
}

std::string ColorExtension::ToHex(platform::Color aColor, bool aIncludeAlpha) {
    return ToHex(Color32{ChannelToByte(aColor.r), ChannelToByte(aColor.g), ChannelToByte(aColor.b), ChannelToByte(aColor.a)},
                 aIncludeAlpha);
}

std::string ColorExtension::ToHex(Color32 aColor, bool aIncludeAlpha) {
    std::string out;
    AppendHexByte(out, aColor.r);
    AppendHexByte(out, aColor.g);
    AppendHexByte(out, aColor.b);
    if (aIncludeAlpha) AppendHexByte(out, aColor.a);
    return out;
}

Color32 ColorExtension::ToColor(std::string_view aHex) {
    // Hex needs its '#': a bare "FF8000" is taken as a single number piece and gives all zeros, so
    // ToHex output must be prefixed before it is read here.
    if (aHex.find('#') != std::string_view::npos) {
        const std::string digits = RemoveAll(RemoveAll(aHex, "0x"), "#");
        const std::uint8_t alpha = digits.size() == 8 ? HexPair(digits, 6) : 255;
        // Short forms are not expanded: "#F80" reads as F8, then missing digits as 0, giving 248,
        // 0, 0 with alpha 255.
        return {HexPair(digits, 0), HexPair(digits, 2), HexPair(digits, 4), alpha};
    }
    const auto pieces = platform::Split(aHex, ' ');
    if (pieces.size() < 4) return {};
    std::uint8_t channels[4];
    // Pieces after the fourth are ignored. In a culture with '.', "1 0.5 0 1" gives 255, 128, 0,
    // 255.
    for (int i = 0; i < 4; ++i) channels[i] = ChannelToByte(ParseInCurrentCulture(pieces[i]).value_or(1.0f));
    return {channels[0], channels[1], channels[2], channels[3]};
}

} // namespace Kivhold::Extensions
