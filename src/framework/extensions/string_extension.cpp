/*
 * Text helpers for hex colors, display names, plain decimal numbers and file paths, plus the
 * logging of failed property paths. They are stateless and mostly work on string views, answering
 * malformed input with a fallback value instead of an error. The path helpers share one rule for
 * finding the last separator and drop at most one trailing separator before applying it.
 */
#include "framework/extensions/string_extension.h"

#include "platform/base/strings.h"
#include "shell/log/log.h"

#include <cctype>
#include <charconv>

namespace Kivhold::Extensions {

namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EndsWithSlash(std::string_view s) { return !s.empty() && (s.back() == '/' || s.back() == '\\'); }

} // namespace

bool StringExtension::IsNullOrEmpty(const char* aStr, bool aTrimSpaces) {
    // The null test must come first: a string_view cannot be built from a null pointer.
    return aStr == nullptr || IsNullOrEmpty(std::string_view(aStr), aTrimSpaces);
}

bool StringExtension::IsNullOrEmpty(std::string_view aStr, bool aTrimSpaces) {
    return (aTrimSpaces ? platform::TrimAscii(aStr) : aStr).empty();
}

int StringExtension::HexToInt(char aHexChar) {
    if (aHexChar >= '0' && aHexChar <= '9') return aHexChar - '0';
    if (aHexChar >= 'a' && aHexChar <= 'f') return aHexChar - 'a' + 10;
    if (aHexChar >= 'A' && aHexChar <= 'F') return aHexChar - 'A' + 10;
    return 0;
}

platform::Color StringExtension::HexToColor(std::string_view aHex) {
    if (!aHex.empty() && aHex.front() == '#') aHex.remove_prefix(1);
    auto digit = [&](std::size_t i) { return i < aHex.size() ? HexToInt(aHex[i]) : 0; };
    // Two digits make one byte: "80" is 8 * 16 + 0 = 128, giving 128 / 255.
    auto pair = [&](std::size_t i) { return (digit(i) * 16 + digit(i + 1)) / 255.0f; };
    // Times 17 repeats the digit: 'F' is 15 * 17 = 255, the same as "FF".
    auto doubled = [&](std::size_t i) { return (digit(i) * 17) / 255.0f; };

    switch (aHex.size()) {
    case 3: return {doubled(0), doubled(1), doubled(2), 1.0f};
    case 4: return {doubled(0), doubled(1), doubled(2), doubled(3)};
    case 8: return {pair(0), pair(2), pair(4), pair(6)};
    // Also takes odd lengths: "12345" reads as 12, 34 and 50, the missing digit counting as 0.
    default: return {pair(0), pair(2), pair(4), 1.0f};
    }
}

std::string StringExtension::Nicify(std::string_view aStr) {
    std::string out;
    out.reserve(aStr.size() + 8);
    for (std::size_t i = 0; i < aStr.size(); ++i) {
        const char c = aStr[i];
        if (c == '_') {
            out += ' ';
            continue;
        }
        if (i > 0) {
            const char previous = aStr[i - 1];
            // Each capital starts a word, but only the first digit of a run does: "level12"
            // becomes "Level 12", "HTTPPort" becomes "H T T P Port".
            const bool startsWord = IsUpper(c) || (IsDigit(c) && !IsDigit(previous));
            if (startsWord && previous != ' ' && previous != '_') out += ' ';
            out += c;
        } else {
            // The cast matters because toupper is undefined for negative char values.
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return out;
}

float StringExtension::ToFloat(std::string_view aStr, float aDefault) {
    if (aStr.empty()) return aDefault;
    bool point = false;
    bool digits = false;
    // Checked by hand because from_chars would take a minus sign and would stop quietly at the
    // first bad character, reading "1.5x" as 1.5.
    for (char c : aStr) {
        if (IsDigit(c)) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return 0.0f;
        }
    }
    // Refuses a lone ".", while "5." and ".5" pass.
    if (!digits) return 0.0f;
    float value = 0.0f;
    const auto result = std::from_chars(aStr.data(), aStr.data() + aStr.size(), value, std::chars_format::fixed);
    // A number too large for a float also ends up as 0, not as aDefault.
    return result.ec == std::errc() ? value : 0.0f;
}

int StringExtension::LastIndexOfAnySlash(std::string_view aStr) {
    auto index = aStr.rfind('/');
    // A backslash counts only when there is no '/' at all: "a/b\c" gives 1.
    if (index == std::string_view::npos) index = aStr.rfind('\\');
    return index == std::string_view::npos ? -1 : static_cast<int>(index);
}

std::string StringExtension::Parent(std::string_view aDir) {
    if (EndsWithSlash(aDir)) aDir.remove_suffix(1);
    const int index = LastIndexOfAnySlash(aDir);
    // "a/b/" gives "a". A separator at index 0 gives an empty text too, so "/a" looks the same as
    // "a".
    return index < 0 ? std::string() : std::string(aDir.substr(0, index));
}

std::string StringExtension::FileOrDirectoryName(std::string_view aPath) {
    if (EndsWithSlash(aPath)) aPath.remove_suffix(1);
    // Without a separator the index is -1, so the name starts at 0.
    std::string_view name = aPath.substr(static_cast<std::size_t>(LastIndexOfAnySlash(aPath) + 1));
    const auto dot = name.rfind('.');
    // Only the last extension goes: "maps/level.data.json" gives "level.data". A name that starts
    // with its only dot becomes empty.
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

// C++ has no stack trace to give; the line after the message names the path instead.
void StringExtension::ReportEvalError(std::string_view aStr, std::string_view aMessage) {
    A::Error("EvalAsProperty error (" + std::string(aMessage) + ")\n  at " + std::string(aStr), "StringExtension");
}

} // namespace Kivhold::Extensions
