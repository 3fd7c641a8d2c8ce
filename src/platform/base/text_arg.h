#pragma once
// A value that has a text form, taken by reference for the length of one call: strings as they
// are, bool as "True"/"False", char as the character, integers in decimal, float and double in
// the general format, and any type with a `ToString()` member returning a string.
//
// Only for parameters: it may point at the caller's temporaries, so never store one.
#include "platform/base/culture.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

template <typename T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string_view>;
};

class TextArg {
public:
    TextArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
    TextArg(const std::string& text) : TextArg(std::string_view(text)) {}
    // A null pointer reads as empty text.
    TextArg(const char* text) : TextArg(text ? std::string_view(text) : std::string_view()) {}
    TextArg(char c) : kind_(Kind::Char), char_(c) {}
    // Constrained so that pointers do not quietly turn into "True".
    template <std::same_as<bool> Bool>
    TextArg(Bool value) : kind_(Kind::Bool), bool_(value) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool> && !std::same_as<Integer, char>)
    TextArg(Integer value) {
        if constexpr (std::is_signed_v<Integer>) {
            kind_ = Kind::Signed;
            signed_ = value;
        } else {
            kind_ = Kind::Unsigned;
            unsigned_ = value;
        }
    }
    TextArg(float value) : kind_(Kind::Float), float_(value) {}
    TextArg(double value) : kind_(Kind::Double), double_(value) {}
    TextArg(long double value) : TextArg(static_cast<double>(value)) {}
    template <HasToString T>
        requires(!std::convertible_to<const T&, std::string_view>)
    TextArg(const T& value) : kind_(Kind::Object), object_{&value, [](const void* p, std::string& out) {
                                                             out += static_cast<const T*>(p)->ToString();
                                                         }} {}

    void AppendTo(std::string& out, const Culture& culture) const;
    std::string ToText(const Culture& culture = Culture::Invariant()) const;

private:
    enum class Kind { Text, Char, Bool, Signed, Unsigned, Float, Double, Object };
    struct Object {
        const void* value;
        void (*append)(const void*, std::string&);
    };

    Kind kind_;
    union {
        std::string_view text_;
        char char_;
        bool bool_;
        std::int64_t signed_;
        std::uint64_t unsigned_;
        float float_;
        double double_;
        Object object_;
    };
};

} // namespace platform
