#pragma once
// Text helpers of the framework. Everything here looks at ASCII only and ignores the culture.
#include "framework/extensions/property_path.h"
#include "platform/math/color.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

    // The value at a dotted path of authored field names ("settings.speed", "target.health"),
    // starting at aObj; without aObj the last piece is a static member, listed with
    // AddStaticMember, of the type the other pieces name. Nothing on any error, which is logged
    // when aLogErrors is set.
    template <class T>
    static std::optional<T> EvalAsProperty(std::string_view aStr, const platform::Component* aObj, bool aLogErrors = true);
    template <class V>
    static void AddStaticMember(std::string aTypeName, std::string aMember, const V* aVariable) {
        PropertyPath::AddStaticMember(std::move(aTypeName), std::move(aMember),
                                      [aVariable](const platform::ValueContext& aContext, const std::string& aPath) {
                                          return platform::ValueTraits<V>::Write(*aVariable, aContext, aPath);
                                      });
    }

private:
    static void ReportEvalError(std::string_view aStr, std::string_view aMessage);
};

template <class T>
std::optional<T> StringExtension::EvalAsProperty(std::string_view aStr, const platform::Component* aObj, bool aLogErrors) {
    try {
        PropertyPath path;
        const platform::Json value = path.Evaluate(aStr, aObj);
        T result{};
        platform::ValueTraits<T>::Read(value, result, path.Context(), std::string(aStr));
        return result;
    } catch (const std::exception& error) {
        if (aLogErrors) ReportEvalError(aStr, error.what());
        return std::nullopt;
    }
}

} // namespace Kivhold::Extensions
