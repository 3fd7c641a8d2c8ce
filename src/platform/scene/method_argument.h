#pragma once
// The optional argument of a method called by name (authored callback lists, messages, timed
// calls). Methods are told apart by name and argument kind.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/math/vector3.h"

namespace platform {

class SceneEntity;

// In the order of MethodArgument's alternatives.
enum class ArgKind { Void, Int, Float, String, Bool, Object, Vector3 };

// "void", "int", "float", "string", "bool", "object", "vector3" — the names data files use.
std::string_view ArgKindName(ArgKind kind);
std::optional<ArgKind> ParseArgKind(std::string_view name);

class MethodArgument {
public:
    MethodArgument() = default;
    static MethodArgument Int(int value) { return MethodArgument(Value(std::in_place_index<1>, value)); }
    static MethodArgument Float(float value) { return MethodArgument(Value(std::in_place_index<2>, value)); }
    static MethodArgument String(std::string value) {
        return MethodArgument(Value(std::in_place_index<3>, std::move(value)));
    }
    static MethodArgument Bool(bool value) { return MethodArgument(Value(std::in_place_index<4>, value)); }
    // A scene object or component (null allowed); a method taking a narrower type receives
    // null when the object is not of that type.
    static MethodArgument Object(SceneEntity* value) { return MethodArgument(Value(std::in_place_index<5>, value)); }

    // A point or direction ([x, y, z] in data files).
    static MethodArgument Vector(platform::Vector3 value) { return MethodArgument(Value(std::in_place_index<6>, value)); }

    ArgKind Kind() const { return static_cast<ArgKind>(value_.index()); }
    int AsInt() const { return std::get<1>(value_); }
    float AsFloat() const { return std::get<2>(value_); }
    const std::string& AsString() const { return std::get<3>(value_); }
    bool AsBool() const { return std::get<4>(value_); }
    SceneEntity* AsObject() const { return std::get<5>(value_); }
    platform::Vector3 AsVector() const { return std::get<6>(value_); }

private:
    using Value = std::variant<std::monostate, int, float, std::string, bool, SceneEntity*, platform::Vector3>;
    explicit MethodArgument(Value value) : value_(std::move(value)) {}
    Value value_;
};

} // namespace platform
