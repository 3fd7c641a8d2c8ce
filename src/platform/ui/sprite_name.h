#pragma once
// The name of a sprite's shape. Data files are checked as they are read: a name that no known
// sheet has is an error naming the file and the place, not a sprite that silently draws nothing.
#include <ostream>
#include <string>
#include <string_view>

#include "platform/scene/value_traits.h"

namespace platform {

struct SpriteName {
    std::string value;

    SpriteName() = default;
    SpriteName(std::string name) : value(std::move(name)) {}
    SpriteName(const char* name) : value(name) {}

    friend bool operator==(const SpriteName& a, const SpriteName& b) { return a.value == b.value; }
    friend std::ostream& operator<<(std::ostream& out, const SpriteName& name) { return out << name.value; }
};

// Whether the built-in sheet or a registered one has a shape of this name.
bool IsKnownSpriteName(std::string_view name);

template <>
struct ValueTraits<SpriteName> {
    static constexpr FieldKind kKind = FieldKind::String;
    static Json Write(const SpriteName& name, const ValueContext&, const std::string&) { return name.value; }
    static void Read(const Json& json, SpriteName& name, const ValueContext& context, const std::string& path);
    static void Remap(SpriteName&, const ReferenceMap&) {}
};

} // namespace platform
