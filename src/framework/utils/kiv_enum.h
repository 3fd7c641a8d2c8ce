#pragma once
// Enum members by name. An enum takes part by declaring, next to itself (so lookup finds it
// through the enum's namespace), a function listing its members in declaration order:
//
//   enum class Mode { Idle, Run };
//   constexpr auto KivEnumMembers(Mode) {
//       return std::array{Kivhold::Utils::KivEnumMember<Mode>{Mode::Idle, "Idle"}, ...};
//   }
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Kivhold::Utils {

template <class E>
struct KivEnumMember {
    E value;
    std::string_view name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { KivEnumMembers(e); };

class KivEnum {
public:
    template <NamedEnum E>
    static constexpr auto Members() {
        return KivEnumMembers(E{});
    }

    template <NamedEnum E>
    static constexpr std::size_t Count() {
        return Members<E>().size();
    }

    template <NamedEnum E>
    static std::vector<E> Values() {
        std::vector<E> values;
        for (const auto& member : Members<E>()) values.push_back(member.value);
        return values;
    }

    // The first member's name for the value; the number itself for a value with no name, so a
    // value read back from a file is never lost.
    template <NamedEnum E>
    static std::string ToName(E aValue) {
        for (const auto& member : Members<E>())
            if (member.value == aValue) return std::string(member.name);
        return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(aValue)));
    }

    // The member with exactly this name (case matters), or a plain number; nothing otherwise.
    template <NamedEnum E>
    static std::optional<E> Parse(std::string_view aName) {
        for (const auto& member : Members<E>())
            if (member.name == aName) return member.value;
        if (auto number = ParseNumber(aName)) return static_cast<E>(*number);
        return std::nullopt;
    }

    template <NamedEnum E>
    static bool IsDefined(E aValue) {
        for (const auto& member : Members<E>())
            if (member.value == aValue) return true;
        return false;
    }

private:
    static std::optional<long long> ParseNumber(std::string_view aText);
};

} // namespace Kivhold::Utils
