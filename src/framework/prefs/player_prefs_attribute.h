#pragma once
// Marks a record's field for the preferences store. A record lists its marked fields next to
// their declarations, in declaration order, in a static function; a derived record puts its
// base's list first:
//
//   struct Progress {
//       int coins = 0;
//       bool sounds = true;
//       static constexpr auto PlayerPrefsFields() {
//           return std::tuple{PlayerPrefs("coins", &Progress::coins), PlayerPrefs("sounds", &Progress::sounds)};
//       }
//   };
//   struct MoreProgress : Progress {
//       int stars = 0;
//       static constexpr auto PlayerPrefsFields() {
//           return std::tuple_cat(Progress::PlayerPrefsFields(), std::tuple{PlayerPrefs("stars", &MoreProgress::stars)});
//       }
//   };
//
// The key is the entry's key as it is: no prefix, no record name.
#include <string_view>
#include <tuple>

namespace Kivhold::Prefs {

class PlayerPrefsAttribute {
public:
    constexpr explicit PlayerPrefsAttribute(std::string_view aKey) : _key(aKey) {}
    constexpr std::string_view Key() const { return _key; }

private:
    std::string_view _key;
};

// One marked field: its attribute and where it lives in the record.
template <class Owner, class Field>
struct PlayerPrefsField {
    using FieldType = Field;
    PlayerPrefsAttribute attribute;
    Field Owner::*member;
};

template <class Owner, class Field>
constexpr PlayerPrefsField<Owner, Field> PlayerPrefs(std::string_view aKey, Field Owner::*aMember) {
    return {PlayerPrefsAttribute(aKey), aMember};
}

// Records with no list have no marked fields.
template <class T>
concept HasPlayerPrefsFields = requires { T::PlayerPrefsFields(); };

} // namespace Kivhold::Prefs
