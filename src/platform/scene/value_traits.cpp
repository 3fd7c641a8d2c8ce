/*
 * Converts scalars, vectors, rotations, colours and layer sets from JSON and most of them back,
 * and holds the non-template half of the templates in the header. Enums and records arrive as a
 * type_info with an integer or a plain pointer; the functions here look the type up in the global
 * TypeRegistry and let its description do the work. References go to the resolver in the
 * ValueContext. Enum and record types must be registered before a value is converted. Unsuitable
 * JSON raises DataError with its path, while an unregistered type or an unnamed enum value raises
 * std::logic_error, because the data is not the cause.
 */
#include "platform/scene/value_traits.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/scene/type_registry.h"

namespace platform {

namespace scene_detail {

// Goes through text: to_chars picks the fewest digits that identify the float, and parsing them as
// a double gives the double nearest to that decimal. 0.3f becomes "0.3" and then 0.3, where a
// plain cast would give about 0.3000000119.
Json FloatJson(float value) {
    if (value == 0.0f) value = 0.0f;  // no "-0.0" in files
    // The shortest form of a float, such as -1.1754944e-38 with 14 characters, fits easily, so
    // to_chars cannot run out of room.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    // to_chars writes no terminating zero, so the end of the text comes from written.ptr.
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

float ReadFloat(const Json& value, const std::string& path) {
    if (!value.is_number()) throw DataError(path, "expected a number");
    const double number = value.get<double>();
    // Beyond the float range the value would silently become infinite.
    if (std::fabs(number) > std::numeric_limits<float>::max()) throw DataError(path, "number out of range");
    return static_cast<float>(number);
}

namespace {

template <std::size_t N>
std::array<float, N> ReadNumbers(const Json& value, const std::string& path, const char* shape) {
    // A wrong length gives the same message as a value that is no array; a bad element is reported
    // under its own index instead.
    if (!value.is_array() || value.size() != N) throw DataError(path, std::string("expected ") + shape);
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = ReadFloat(value[i], JsonPathIndex(path, i));
    return out;
}

Json Numbers(std::initializer_list<float> values) {
    Json out = Json::array();
    for (float v : values) out.push_back(FloatJson(v));
    return out;
}

const EnumInfo& EnumFor(const std::type_info& type) {
    const EnumInfo* info = TypeRegistry::Global().FindEnum(type);
    if (!info) throw std::logic_error(std::string("enum type not registered: ") + type.name());
    return *info;
}

const TypeInfo& RecordFor(const std::type_info& type) {
    const TypeInfo* info = TypeRegistry::Global().Find(type);
    // A type registered under another category is refused too, since the callers go on to use its
    // fields.
    if (!info || info->Category() != TypeCategory::Record)
        throw std::logic_error(std::string("record type not registered: ") + type.name());
    return *info;
}

} // namespace

Json EnumWrite(const std::type_info& type, std::int64_t value) {
    const EnumInfo& info = EnumFor(type);
    const std::string* name = info.NameOf(value);
    // Writing the bare number instead would produce a file that EnumRead rejects, as it accepts
    // names only.
    if (!name) throw std::logic_error("value " + std::to_string(value) + " of " + info.Name() + " has no name");
    return *name;
}

std::int64_t EnumRead(const std::type_info& type, const Json& value, const std::string& path) {
    const EnumInfo& info = EnumFor(type);
    if (!value.is_string()) throw DataError(path, "expected a " + info.Name() + " name");
    const auto& name = value.get_ref<const std::string&>();
    if (auto member = info.ValueOf(name)) return *member;
    throw DataError(path, "unknown " + info.Name() + " member \"" + name + "\"");
}

Json RecordWrite(const std::type_info& type, const void* record, const ValueContext& context, const std::string& path) {
    return RecordFor(type).WriteFields(record, context, path);
}

void RecordRead(const std::type_info& type, void* record, const Json& value, const ValueContext& context,
                const std::string& path) {
    RecordFor(type).ReadFields(record, value, context, path);
}

void RecordRemap(const std::type_info& type, void* record, const ReferenceMap& map) {
    RecordFor(type).RemapFields(record, map);
}

Json ReferenceWrite(const SceneEntity* target, const ValueContext& context, const std::string& path) {
    // Tested before the resolver, so an empty reference can be written in a context that has none.
    // ReferenceRead treats JSON null the same way.
    if (!target) return nullptr;
    if (!context.references) throw DataError(path, "a reference can only be written by a file writer");
    return context.references->Refer(*target, path);
}

SceneEntity* ReferenceRead(const Json& value, const ValueContext& context, const std::string& path) {
    if (value.is_null()) return nullptr;
    if (!context.references) throw DataError(path, "references can only be read from a scene or template file");
    return context.references->Resolve(value, path);
}

// Serves error messages, so an unregistered type falls back to the implementation's own name for
// it and does not throw.
std::string TypeNameFor(const std::type_info& type) {
    const TypeInfo* info = TypeRegistry::Global().Find(type);
    return info ? info->Name() : type.name();
}

} // namespace scene_detail

using scene_detail::Numbers;

void ValueTraits<bool>::Read(const Json& json, bool& value, const ValueContext&, const std::string& path) {
    // Numbers are not converted, so 0 and 1 are refused.
    if (!json.is_boolean()) throw DataError(path, "expected true or false");
    value = json.get<bool>();
}

void ValueTraits<int>::Read(const Json& json, int& value, const ValueContext&, const std::string& path) {
    // A number with a fraction part is refused even when it is whole, as in 2.0.
    if (!json.is_number_integer()) throw DataError(path, "expected an integer");
    // Unsigned values are compared as unsigned: 18446744073709551615 fetched as int64 would turn
    // into -1 and pass. 3000000000 exceeds 2147483647 and throws.
    if (json.is_number_unsigned() ? json.get<std::uint64_t>() > std::numeric_limits<int>::max()
                                  : (json.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                     json.get<std::int64_t>() > std::numeric_limits<int>::max()))
        throw DataError(path, "integer out of range");
    value = json.get<int>();
}

void ValueTraits<double>::Read(const Json& json, double& value, const ValueContext&, const std::string& path) {
    if (!json.is_number()) throw DataError(path, "expected a number");
    value = json.get<double>();
}

void ValueTraits<std::string>::Read(const Json& json, std::string& value, const ValueContext&, const std::string& path) {
    if (!json.is_string()) throw DataError(path, "expected a string");
    value = json.get<std::string>();
}

Json ValueTraits<Vector2>::Write(const Vector2& v, const ValueContext&, const std::string&) { return Numbers({v.x, v.y}); }
void ValueTraits<Vector2>::Read(const Json& json, Vector2& v, const ValueContext&, const std::string& path) {
    const auto n = scene_detail::ReadNumbers<2>(json, path, "[x, y]");
    v = {n[0], n[1]};
}

Json ValueTraits<Vector3>::Write(const Vector3& v, const ValueContext&, const std::string&) {
    return Numbers({v.x, v.y, v.z});
}
void ValueTraits<Vector3>::Read(const Json& json, Vector3& v, const ValueContext&, const std::string& path) {
    const auto n = scene_detail::ReadNumbers<3>(json, path, "[x, y, z]");
    v = {n[0], n[1], n[2]};
}

Json ValueTraits<Vector4>::Write(const Vector4& v, const ValueContext&, const std::string&) {
    return Numbers({v.x, v.y, v.z, v.w});
}
void ValueTraits<Vector4>::Read(const Json& json, Vector4& v, const ValueContext&, const std::string& path) {
    const auto n = scene_detail::ReadNumbers<4>(json, path, "[x, y, z, w]");
    v = {n[0], n[1], n[2], n[3]};
}

Json ValueTraits<Quaternion>::Write(const Quaternion& q, const ValueContext&, const std::string&) {
    const Vector3 e = q.EulerAngles();
    return Numbers({e.x, e.y, e.z});
}
// The array length alone selects the form. Both branches have checked it before calling
// ReadNumbers, so the empty shape text never reaches a message.
void ValueTraits<Quaternion>::Read(const Json& json, Quaternion& q, const ValueContext&, const std::string& path) {
    if (json.is_array() && json.size() == 3) {
        const auto n = scene_detail::ReadNumbers<3>(json, path, "");
        q = Quaternion::FromEuler(n[0], n[1], n[2]);
        return;
    }
    if (json.is_array() && json.size() == 4) {
        const auto n = scene_detail::ReadNumbers<4>(json, path, "");
        const Quaternion raw{n[0], n[1], n[2], n[3]};
        // Compares the squared length, so the limit is a length of 1e-6. [0, 0, 0, 2] gives 4 and
        // is normalised to [0, 0, 0, 1]; [0, 0, 0, 1e-7] gives 1e-14 and throws, because dividing
        // by such a length yields no usable direction.
        if (Dot(raw, raw) < 1e-12f) throw DataError(path, "a rotation [x, y, z, w] cannot be all zeros");
        q = raw.Normalized();
        return;
    }
    throw DataError(path, "expected Euler degrees [x, y, z] or a rotation [x, y, z, w]");
}

Json ValueTraits<Color>::Write(const Color& c, const ValueContext&, const std::string&) {
    return Numbers({c.r, c.g, c.b, c.a});
}
void ValueTraits<Color>::Read(const Json& json, Color& c, const ValueContext&, const std::string& path) {
    // A string is taken as hex or rejected; it never falls through to the array form.
    if (json.is_string()) {
        auto parsed = Color::ParseHex(json.get_ref<const std::string&>());
        if (!parsed) throw DataError(path, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        c = *parsed;
        return;
    }
    // Alpha is required here, so [1, 0, 0] throws. Components are not limited to 0..1.
    const auto n = scene_detail::ReadNumbers<4>(json, path, "[r, g, b, a] or \"#rrggbb[aa]\"");
    c = {n[0], n[1], n[2], n[3]};
}

Json ValueTraits<LayerMask>::Write(const LayerMask& mask, const ValueContext&, const std::string&) {
    Json out = Json::array();
    for (int layer = 0; layer < 32; ++layer)
        if (mask.Contains(layer)) out.push_back(layer);
    return out;
}
void ValueTraits<LayerMask>::Read(const Json& json, LayerMask& mask, const ValueContext&, const std::string& path) {
    // The number is the bit set itself: 10 is binary 1010, layers 1 and 3, the same as the list
    // [1, 3]. A number above 32 bits fails this test and then the array test below.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() <= 0xFFFFFFFFull) {
        mask.bits = static_cast<std::uint32_t>(json.get<std::uint64_t>());
        return;
    }
    if (!json.is_array()) throw DataError(path, "expected a list of layers [0..31] or a 32-bit mask");
    // Collected in a local, so a bad entry late in the list leaves the caller's mask unchanged.
    LayerMask read;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const Json& layer = json[i];
        if (!layer.is_number_integer() || layer.get<std::int64_t>() < 0 || layer.get<std::int64_t>() > 31)
            throw DataError(JsonPathIndex(path, i), "expected a layer number 0..31");
        // The unsigned 1 keeps the shift for layer 31 well defined. A layer listed twice sets the
        // same bit again.
        read.bits |= 1u << layer.get<int>();
    }
    mask = read;
}

} // namespace platform
