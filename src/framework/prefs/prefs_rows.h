#pragma once
// How each field type is kept in the store: which kind of entry, and the text form for the
// types kept as text. Reads use the field's current value, stored the writer's way, as the
// fallback, so an entry that was never written leaves the field as it was.
#include "framework/utils/kiv_enum.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/storage/preferences.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Kivhold::Prefs::Rows {

using platform::Preferences;

void Write(Preferences& aStore, std::string_view aKey, const std::string& aValue);
void Write(Preferences& aStore, std::string_view aKey, int aValue);
void Write(Preferences& aStore, std::string_view aKey, float aValue);
void Write(Preferences& aStore, std::string_view aKey, std::int64_t aValue);
void Write(Preferences& aStore, std::string_view aKey, bool aValue);
void Write(Preferences& aStore, std::string_view aKey, platform::Vector2 aValue);
void Write(Preferences& aStore, std::string_view aKey, platform::Vector3 aValue);
void Write(Preferences& aStore, std::string_view aKey, platform::Quaternion aValue);
void Write(Preferences& aStore, std::string_view aKey, platform::Color aValue);
void Write(Preferences& aStore, std::string_view aKey, const std::vector<std::string>& aValue);
void Write(Preferences& aStore, std::string_view aKey, const std::vector<float>& aValue);
void Write(Preferences& aStore, std::string_view aKey, const std::vector<int>& aValue);

void Read(const Preferences& aStore, std::string_view aKey, std::string& aValue);
void Read(const Preferences& aStore, std::string_view aKey, int& aValue);
void Read(const Preferences& aStore, std::string_view aKey, float& aValue);
void Read(const Preferences& aStore, std::string_view aKey, std::int64_t& aValue);
void Read(const Preferences& aStore, std::string_view aKey, bool& aValue);
void Read(const Preferences& aStore, std::string_view aKey, platform::Vector2& aValue);
void Read(const Preferences& aStore, std::string_view aKey, platform::Vector3& aValue);
void Read(const Preferences& aStore, std::string_view aKey, platform::Quaternion& aValue);
void Read(const Preferences& aStore, std::string_view aKey, platform::Color& aValue);
void Read(const Preferences& aStore, std::string_view aKey, std::vector<std::string>& aValue);
void Read(const Preferences& aStore, std::string_view aKey, std::vector<float>& aValue);
void Read(const Preferences& aStore, std::string_view aKey, std::vector<int>& aValue);

// Enums are kept as the member's name.
template <class E>
    requires std::is_enum_v<E>
void Write(Preferences& aStore, std::string_view aKey, E aValue) {
    static_assert(Utils::NamedEnum<E>, "an enum kept in the preferences needs KivEnumMembers next to it");
    aStore.SetString(aKey, Utils::KivEnum::ToName(aValue));
}

// A name that is not a member leaves the field as it was.
template <class E>
    requires std::is_enum_v<E>
void Read(const Preferences& aStore, std::string_view aKey, E& aValue) {
    static_assert(Utils::NamedEnum<E>, "an enum kept in the preferences needs KivEnumMembers next to it");
    if (auto parsed = Utils::KivEnum::Parse<E>(aStore.GetString(aKey, Utils::KivEnum::ToName(aValue)))) aValue = *parsed;
}

// The field types that have a row, matched exactly (a double or a short field has none).
template <class F>
concept Stored = std::same_as<F, std::string> || std::same_as<F, int> || std::same_as<F, float> ||
                 std::same_as<F, std::int64_t> || std::same_as<F, bool> || std::same_as<F, platform::Vector2> ||
                 std::same_as<F, platform::Vector3> || std::same_as<F, platform::Quaternion> ||
                 std::same_as<F, platform::Color> || std::same_as<F, std::vector<std::string>> ||
                 std::same_as<F, std::vector<float>> || std::same_as<F, std::vector<int>> || std::is_enum_v<F>;

} // namespace Kivhold::Prefs::Rows
