/*
 * Checks, repairs and writes UTF-8. Checking and repairing both step through the text by the
 * length of the valid sequence at the current byte, where 0 means broken: one stops there, the
 * other substitutes U+FFFD and goes on. Encoding works the other way, from a code point to bytes,
 * and puts out only sequences that the check accepts.
 */
#include "framework/json/kiv_json_utf8.h"

namespace Kivhold::Json::Utf8 {

namespace {

// The length of the valid sequence at aAt, or 0.
std::size_t SequenceAt(std::string_view aText, std::size_t aAt) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(aText[aAt + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned code = 0;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, and 0x80 to 0xBF only continue a
    // sequence, so none of them may lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (aAt + length > aText.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, 0x82, then 0x20AC.
        code = (code << 6) | (byte(k) & 0x3F);
    }
    if (length == 3 && (code < 0x800 || (code >= 0xD800 && code < 0xE000))) return 0;
    if (length == 4 && (code < 0x10000 || code > 0x10FFFF)) return 0;
    return length;
}

} // namespace

bool IsValid(std::string_view aText) {
    for (std::size_t i = 0; i < aText.size();) {
        if (static_cast<unsigned char>(aText[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = SequenceAt(aText, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string Repair(std::string_view aText) {
    std::string out;
    out.reserve(aText.size());
    for (std::size_t i = 0; i < aText.size();) {
        const std::size_t length = SequenceAt(aText, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped, so a valid sequence right behind a broken lead survives. A
            // cut-off E2 82 therefore becomes two U+FFFD.
            ++i;
        } else {
            out.append(aText.substr(i, length));
            i += length;
        }
    }
    return out;
}

void Append(std::string& aOut, unsigned aCode) {
    // Replaced before the length is chosen, so U+FFFD takes the three-byte branch below.
    if ((aCode >= 0xD800 && aCode < 0xE000) || aCode > 0x10FFFF) aCode = 0xFFFD;
    if (aCode < 0x80) {
        aOut += static_cast<char>(aCode);
    } else if (aCode < 0x800) {
        aOut += static_cast<char>(0xC0 | (aCode >> 6));
        aOut += static_cast<char>(0x80 | (aCode & 0x3F));
    } else if (aCode < 0x10000) {
        aOut += static_cast<char>(0xE0 | (aCode >> 12));
        aOut += static_cast<char>(0x80 | ((aCode >> 6) & 0x3F));
        aOut += static_cast<char>(0x80 | (aCode & 0x3F));
    } else {
        aOut += static_cast<char>(0xF0 | (aCode >> 18));
        aOut += static_cast<char>(0x80 | ((aCode >> 12) & 0x3F));
        aOut += static_cast<char>(0x80 | ((aCode >> 6) & 0x3F));
        aOut += static_cast<char>(0x80 | (aCode & 0x3F));
    }
}

} // namespace Kivhold::Json::Utf8
