#pragma once
// Text helpers of the framework. Everything here looks at ASCII only and ignores the culture.
#include "platform/math/color.h"

#include <string>
#include <string_view>

namespace Kivhold::Extensions {

class StringExtension {
public:
    // A null pointer counts as missing.
    static bool IsNullOrEmpty(const char* aStr, bool aTrimSpaces = false);
    static bool IsNullOrEmpty(std::string_view aStr, bool aTrimSpaces = false);
    static bool IsNullOrEmpty(const std::string& aStr, bool aTrimSpaces = false) {
        return IsNullOrEmpty(std::string_view(aStr), aTrimSpaces);
    }

    // "#RRGGBB", "RRGGBBAA", "RGB" or "RGBA" ('#' optional). Other lengths read the first three
    // pairs with alpha 1; digits past the end of a short text count as 0, and so does any
    // character that is not a hex digit.
    static platform::Color HexToColor(std::string_view aHex);
    static int HexToInt(char aHexChar);

    // "myField_name2" -> "My Field name 2": for showing field names to people.
    static std::string Nicify(std::string_view aStr);

    // aDefault for an empty text; otherwise digits with at most one '.' and nothing else
    // (no sign, no spaces), 0 when the text is not that.
    static float ToFloat(std::string_view aStr, float aDefault = 0.0f);

    // Everything before the last separator ('/', else '\\'), after dropping one trailing
    // separator; empty when there is none.
    static std::string Parent(std::string_view aDir);
    // The last element of the path without its extension.
    static std::string FileOrDirectoryName(std::string_view aPath);
    // The last '/', else the last '\\', else -1.
    static int LastIndexOfAnySlash(std::string_view aStr);
};

} // namespace Kivhold::Extensions
