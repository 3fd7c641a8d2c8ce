#pragma once
// Marks a record's fields for KivJSON::Serialize and Deserialize. A type lists its marked fields
// in a static function, as it lists what it injects; a derived type puts its base's list first:
//
//   struct Player {
//       std::string name;
//       int score = 0;
//       static auto JsonFields() {
//           return std::tuple{JsonField("name", &Player::name), JsonField("score", &Player::score)};
//       }
//   };
#include <string_view>
#include <tuple>

namespace Kivhold::Json {

class JsonFieldAttribute {
public:
    constexpr explicit JsonFieldAttribute(std::string_view aKey) : _key(aKey) {}
    constexpr std::string_view Key() const { return _key; }

private:
    std::string_view _key;
};

template <class Owner, class Field>
struct JsonFieldEntry {
    using FieldType = Field;
    JsonFieldAttribute attribute;
    Field Owner::*member;
};

template <class Owner, class Field>
constexpr JsonFieldEntry<Owner, Field> JsonField(std::string_view aKey, Field Owner::*aMember) {
    return {JsonFieldAttribute(aKey), aMember};
}

template <class T>
concept HasJsonFields = requires { T::JsonFields(); };

} // namespace Kivhold::Json
