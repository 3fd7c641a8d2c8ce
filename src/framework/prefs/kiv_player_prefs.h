#pragma once
// Keeps a record's marked fields in the preferences store, one entry per field (see
// player_prefs_attribute.h for marking). Numbers inside texts are written in the current
// culture and read back whatever the culture (',' reads as '.').
#include "framework/prefs/player_prefs_attribute.h"
#include "framework/prefs/prefs_rows.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/storage/preferences.h"
#include "platform/storage/storage.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Kivhold::Prefs {

class KivPlayerPrefs {
public:
    // Sets every marked field's entry; does not write the file (the caller saves the store).
    // The fields are those T lists, so pass the record's declared type.
    template <class T, class Object>
    static void Serialize(const Object& aObject, platform::Preferences& aStore) {
        ForEachField<T>([&](const auto& aField) {
            using Field = typename std::decay_t<decltype(aField)>::FieldType;
            if constexpr (Rows::Stored<Field>) Rows::Write(aStore, aField.attribute.Key(), aObject.*(aField.member));
        });
    }
    template <class T, class Object>
    static void Serialize(const Object& aObject) {
        Serialize<T>(aObject, platform::storage::Prefs());
    }

    // Reads every marked field back in place; a field whose entry is absent keeps its value.
    template <class T, class Object>
    static void Deserialize(Object& aObject, const platform::Preferences& aStore) {
        ForEachField<T>([&](const auto& aField) {
            using Field = typename std::decay_t<decltype(aField)>::FieldType;
            if constexpr (Rows::Stored<Field>) Rows::Read(aStore, aField.attribute.Key(), aObject.*(aField.member));
        });
    }
    template <class T, class Object>
    static void Deserialize(Object& aObject) {
        Deserialize<T>(aObject, platform::storage::Prefs());
    }

    // "x y", "x y z", "x y z w" in the current culture.
    static std::string Vec2ToStr(platform::Vector2 aValue);
    static std::string Vec3ToStr(platform::Vector3 aValue);
    static std::string QuatToStr(platform::Quaternion aValue);

    // Pieces split at every space; too few give zero (identity for a rotation), extra ones are
    // ignored, and a piece that is not a number reads as 0.
    static platform::Vector2 StrToVec2(std::string_view aText);
    static platform::Vector3 StrToVec3(std::string_view aText);
    static platform::Quaternion StrToQuat(std::string_view aText);

    // Culture-independent: every ',' reads as '.'; surrounding white space, one sign before or
    // after the digits, one '$' and a decimal point are allowed, an exponent is not. 0 when the
    // text is not such a number.
    static float ParseFloat(std::string_view aText);
    static double ParseDouble(std::string_view aText);

private:
    template <class T, class Visit>
    static void ForEachField(Visit&& aVisit) {
        if constexpr (HasPlayerPrefsFields<T>) {
            // Declaration order: the order of the list.
            std::apply([&](const auto&... aFields) { (aVisit(aFields), ...); }, T::PlayerPrefsFields());
        }
    }
};

} // namespace Kivhold::Prefs
