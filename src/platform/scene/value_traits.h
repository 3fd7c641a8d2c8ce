/*
 * Selects a field's conversion at compile time from its static type. Simple types have their own
 * specialisation, lists recurse through ValueTraits<V> for their elements, and records and enums
 * hand typeid and an address or integer to scene_detail functions that consult the registry. The
 * ValueContext and the JSON path are passed down through lists and records, so a handle nested
 * inside them can still reach the resolver and an error can name the exact place. Remap is a
 * separate pass over values already in memory; it follows the same nesting down to the Handle
 * specialisation, which does the actual replacing.
 */
#pragma once
// Conversions between field values and JSON, one ValueTraits<V> per value type:
//
//   bool, int, float, double, std::string      JSON booleans, integers, numbers, strings
//   enums (registered with TypeRegistry)       the member name, e.g. "HitС"
//   Vector2, Vector3, Vector4                  [x, y] / [x, y, z] / [x, y, z, w]
//   Quaternion                                 written as Euler degrees [x, y, z] (z applied
//                                              first, then x, then y); read from that or from
//                                              the four components [x, y, z, w]
//   Color                                      [r, g, b, a]; read also from "#rrggbb[aa]"
//   LayerMask                                  the layer numbers [0, 8, 13]; read also from
//                                              the 32-bit integer
//   Handle<T>                                  null, or whatever the ReferenceResolver writes
//   std::vector<V>                             an array of V
//   records (registered with TypeRegistry)     an object of their fields; absent keys keep
//                                              the record's defaults, unknown keys are errors
//
// Read throws DataError with the JSON path of the bad value. Remap points references into a
// template at the template's copies. To support another type, specialise ValueTraits for it
// with the same four members.
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"
#include "platform/scene/data_error.h"
#include "platform/scene/handle.h"
#include "platform/scene/json.h"
#include "platform/scene/layer_mask.h"
#include "platform/scene/references.h"

namespace platform {

// Names the form of a field for code that does not know its C++ type; each ValueTraits reports one
// as kKind. It is coarser than the type, since float and double both report Float.
enum class FieldKind {
    Bool, Int, Float, String, Enum, Vector2, Vector3, Vector4, Quaternion, Color, LayerMask,
    Reference, List, Record
};

namespace scene_detail {

// The shortest decimal that reads back as the same float, so files show 0.1 and not
// 0.100000001490116.
Json FloatJson(float value);
// Counterpart of FloatJson: the double 0.1 narrows to 0.1f again. JSON integers are accepted as
// well, so 1 and 1.0 read alike.
float ReadFloat(const Json& value, const std::string& path);
// Enum values travel as int64 so that one ordinary function can serve all registered enums, with
// the type_info as the lookup key.
Json EnumWrite(const std::type_info& type, std::int64_t value);
std::int64_t EnumRead(const std::type_info& type, const Json& value, const std::string& path);
// The pointer carries no type of its own, so record must point to an object of exactly the type
// that type describes. The same holds for RecordRead and RecordRemap.
Json RecordWrite(const std::type_info& type, const void* record, const ValueContext& context, const std::string& path);
void RecordRead(const std::type_info& type, void* record, const Json& value, const ValueContext& context,
                const std::string& path);
void RecordRemap(const std::type_info& type, void* record, const ReferenceMap& map);
Json ReferenceWrite(const SceneEntity* target, const ValueContext& context, const std::string& path);
SceneEntity* ReferenceRead(const Json& value, const ValueContext& context, const std::string& path);
std::string TypeNameFor(const std::type_info& type);

} // namespace scene_detail

// Records: plain structs whose fields are registered with TypeRegistry::AddRecordType.
template <class V, class Enable = void>
struct ValueTraits {
    // The primary template catches every type without a specialisation, so this stops a short or a
    // raw pointer field at compile time. A struct that was never registered passes here and fails
    // only at run time, with std::logic_error from the registry lookup.
    static_assert(std::is_class_v<V> && std::is_copy_assignable_v<V>,
                  "no ValueTraits for this field type; register it as a record or specialise ValueTraits");
    static constexpr FieldKind kKind = FieldKind::Record;
    static Json Write(const V& value, const ValueContext& context, const std::string& path) {
        // The key and the address both come from V, which keeps the pair consistent as RecordWrite
        // requires.
        return scene_detail::RecordWrite(typeid(V), &value, context, path);
    }
    static void Read(const Json& json, V& value, const ValueContext& context, const std::string& path) {
        scene_detail::RecordRead(typeid(V), &value, json, context, path);
    }
    static void Remap(V& value, const ReferenceMap& map) { scene_detail::RecordRemap(typeid(V), &value, map); }
};

template <>
struct ValueTraits<bool> {
    static constexpr FieldKind kKind = FieldKind::Bool;
    static Json Write(bool value, const ValueContext&, const std::string&) { return value; }
    static void Read(const Json& json, bool& value, const ValueContext&, const std::string& path);
    // A bool holds no reference. The empty function must still exist, because the list
    // specialisation calls Remap for whatever element type it has; the other plain types have one
    // for the same reason.
    static void Remap(bool&, const ReferenceMap&) {}
};

template <>
struct ValueTraits<int> {
    static constexpr FieldKind kKind = FieldKind::Int;
    static Json Write(int value, const ValueContext&, const std::string&) { return value; }
    static void Read(const Json& json, int& value, const ValueContext&, const std::string& path);
    static void Remap(int&, const ReferenceMap&) {}
};

template <>
struct ValueTraits<float> {
    static constexpr FieldKind kKind = FieldKind::Float;
    // Returning the float directly would widen it to double and carry its rounding digits into the
    // file.
    static Json Write(float value, const ValueContext&, const std::string&) { return scene_detail::FloatJson(value); }
    static void Read(const Json& json, float& value, const ValueContext&, const std::string& path) {
        value = scene_detail::ReadFloat(json, path);
    }
    static void Remap(float&, const ReferenceMap&) {}
};

template <>
struct ValueTraits<double> {
    // The kind does not tell a double from a float; code that needs the width must know the type.
    static constexpr FieldKind kKind = FieldKind::Float;
    // Already a double, so the detour through text in FloatJson is not needed.
    static Json Write(double value, const ValueContext&, const std::string&) { return value; }
    static void Read(const Json& json, double& value, const ValueContext&, const std::string& path);
    static void Remap(double&, const ReferenceMap&) {}
};

template <>
struct ValueTraits<std::string> {
    static constexpr FieldKind kKind = FieldKind::String;
    static Json Write(const std::string& value, const ValueContext&, const std::string&) { return value; }
    static void Read(const Json& json, std::string& value, const ValueContext&, const std::string& path);
    static void Remap(std::string&, const ReferenceMap&) {}
};

template <>
struct ValueTraits<Vector2> {
    static constexpr FieldKind kKind = FieldKind::Vector2;
    // The components go through FloatJson one by one, so they appear in the same short form as a
    // single float.
    static Json Write(const Vector2& value, const ValueContext&, const std::string&);
    // The array must have exactly two numbers. They are collected before the assignment, so value
    // is untouched when one is bad; the larger vectors work alike.
    static void Read(const Json& json, Vector2& value, const ValueContext&, const std::string& path);
    static void Remap(Vector2&, const ReferenceMap&) {}
};

template <>
struct ValueTraits<Vector3> {
    static constexpr FieldKind kKind = FieldKind::Vector3;
    static Json Write(const Vector3& value, const ValueContext&, const std::string&);
    static void Read(const Json& json, Vector3& value, const ValueContext&, const std::string& path);
    static void Remap(Vector3&, const ReferenceMap&) {}
};

template <>
struct ValueTraits<Vector4> {
    static constexpr FieldKind kKind = FieldKind::Vector4;
    static Json Write(const Vector4& value, const ValueContext&, const std::string&);
    static void Read(const Json& json, Vector4& value, const ValueContext&, const std::string& path);
    static void Remap(Vector4&, const ReferenceMap&) {}
};

template <>
struct ValueTraits<Quaternion> {
    static constexpr FieldKind kKind = FieldKind::Quaternion;
    // Angles describe the rotation and not its components, so a value read back may have all four
    // signs flipped, which is the same rotation.
    static Json Write(const Quaternion& value, const ValueContext&, const std::string&);
    static void Read(const Json& json, Quaternion& value, const ValueContext&, const std::string& path);
    static void Remap(Quaternion&, const ReferenceMap&) {}
};

template <>
struct ValueTraits<Color> {
    static constexpr FieldKind kKind = FieldKind::Color;
    static Json Write(const Color& value, const ValueContext&, const std::string&);
    static void Read(const Json& json, Color& value, const ValueContext&, const std::string& path);
    static void Remap(Color&, const ReferenceMap&) {}
};

template <>
struct ValueTraits<LayerMask> {
    static constexpr FieldKind kKind = FieldKind::LayerMask;
    static Json Write(const LayerMask& value, const ValueContext&, const std::string&);
    static void Read(const Json& json, LayerMask& value, const ValueContext&, const std::string& path);
    static void Remap(LayerMask&, const ReferenceMap&) {}
};

// This is what the Enable parameter of the primary template is for: enable_if_t gives void for an
// enum, which matches the default, and removes this specialisation from consideration for other
// types.
template <class E>
struct ValueTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr FieldKind kKind = FieldKind::Enum;
    static Json Write(E value, const ValueContext&, const std::string&) {
        // A scoped enum does not convert to an integer by itself, hence the cast; Read casts back
        // the same way.
        return scene_detail::EnumWrite(typeid(E), static_cast<std::int64_t>(value));
    }
    static void Read(const Json& json, E& value, const ValueContext&, const std::string& path) {
        value = static_cast<E>(scene_detail::EnumRead(typeid(E), json, path));
    }
    static void Remap(E&, const ReferenceMap&) {}
};

template <class T>
struct ValueTraits<Handle<T>> {
    static constexpr FieldKind kKind = FieldKind::Reference;
    static Json Write(const Handle<T>& value, const ValueContext& context, const std::string& path) {
        T* target = value.Get();
        // An empty handle is passed on as a null entity, which becomes JSON null.
        return scene_detail::ReferenceWrite(target ? EntityOf(target) : nullptr, context, path);
    }
    static void Read(const Json& json, Handle<T>& value, const ValueContext& context, const std::string& path) {
        SceneEntity* entity = scene_detail::ReferenceRead(json, context, path);
        // Assigned before the check below, so value has already been replaced if that check
        // throws.
        value = Handle<T>::FromEntity(entity);
        // A null entity is the normal result of reading JSON null. An entity with an empty handle
        // means the reference was found but is not a T.
        if (entity && !value.Get())
            throw DataError(path, "expected a reference to a " + scene_detail::TypeNameFor(typeid(T)));
    }
    static void Remap(Handle<T>& value, const ReferenceMap& map) {
        // Looks up by id. An id the map does not know refers to something outside the template,
        // and the handle stays as it is.
        if (SceneEntity* copy = map.Find(value.Id())) value = Handle<T>::FromEntity(copy);
    }

private:
    static const SceneEntity* EntityOf(T* target) {
        // A T derived from SceneEntity converts without a run-time check. Any other T, for example
        // an interface, must be polymorphic: dynamic_cast crosses from it to the entity part of
        // the same object and gives null if there is none, which is then written as JSON null.
        if constexpr (std::is_base_of_v<SceneEntity, T>) {
            return target;
        } else {
            return dynamic_cast<const SceneEntity*>(target);
        }
    }
};

template <class V>
struct ValueTraits<std::vector<V>> {
    static constexpr FieldKind kKind = FieldKind::List;
    static Json Write(const std::vector<V>& values, const ValueContext& context, const std::string& path) {
        // Makes an empty vector come out as []; a default Json would be null, which Read refuses.
        Json out = Json::array();
        for (std::size_t i = 0; i < values.size(); ++i)
            out.push_back(ValueTraits<V>::Write(values[i], context, JsonPathIndex(path, i)));
        return out;
    }
    static void Read(const Json& json, std::vector<V>& values, const ValueContext& context, const std::string& path) {
        if (!json.is_array()) throw DataError(path, "expected an array");
        // Built aside and moved in at the end: if the fourth of five elements is bad, the
        // exception leaves values as it was. The old elements are replaced, not merged.
        std::vector<V> read;
        read.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            // Starts from V{} each time, so a record element with an absent key gets the default
            // and not what an earlier element held.
            V element{};
            ValueTraits<V>::Read(json[i], element, context, JsonPathIndex(path, i));
            read.push_back(std::move(element));
        }
        values = std::move(read);
    }
    static void Remap(std::vector<V>& values, const ReferenceMap& map) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Works on a copy because std::vector<bool> returns a proxy that cannot bind to the
            // bool& that Remap takes.
            V element = values[i];
            ValueTraits<V>::Remap(element, map);
            values[i] = std::move(element);
        }
    }
};

} // namespace platform
