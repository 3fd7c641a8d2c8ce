/*
 * Keeps one entry per registered class and per registered enum, owned by a vector and found
 * through maps by C++ type and by name. Global() builds the registry on first use, and its
 * constructor enters the root types through the same Add that the header's templates call. Entries
 * are not removed or moved in memory, so the pointers handed out stay valid as long as the
 * registry.
 */
#include "platform/scene/type_registry.h"

#include <stdexcept>

#include "platform/scene/transform.h"

namespace platform {

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

TypeRegistry::TypeRegistry() {
    // Component has to come before Transform: otherwise Find would give null and Transform would
    // be entered with no base.
    Add("Component", TypeCategory::Component, nullptr, typeid(Component));
    // Made by its object only, so it has no factory.
    Add("Transform", TypeCategory::Component, Find(typeid(Component)), typeid(Transform));
    Add("Asset", TypeCategory::Asset, nullptr, typeid(Asset));
}

TypeInfo& TypeRegistry::Add(std::string name, TypeCategory category, const TypeInfo* base, std::type_index type) {
    // Both checks come before any change, so a rejected registration leaves the tables as they
    // were.
    if (by_name_.count(name)) throw std::logic_error("type name registered twice: " + name);
    if (by_type_.count(type)) throw std::logic_error("type registered twice: " + name);
    // make_unique cannot reach the private constructor. The name is copied because the by_name_
    // key still needs it below.
    types_.push_back(std::unique_ptr<TypeInfo>(new TypeInfo(name, category, base, type)));
    TypeInfo& info = *types_.back();
    // The id is the position in types_: Component 0, Transform 1, Asset 2, the next type 3.
    info.id_ = static_cast<std::uint32_t>(types_.size() - 1);
    by_type_.emplace(type, &info);
    by_name_.emplace(std::move(name), &info);
    return info;
}

const TypeInfo* TypeRegistry::FindBase(const std::type_info& base) const {
    const TypeInfo* info = Find(base);
    if (!info) throw std::logic_error(std::string("register the base type first: ") + base.name());
    return info;
}

const EnumInfo& TypeRegistry::AddEnum(std::string name, std::type_index type,
                                      std::vector<std::pair<std::int64_t, std::string>> members) {
    // Names are compared among enums only, so an enum may share its name with a type.
    if (enums_by_name_.count(name) || enums_by_type_.count(type))
        throw std::logic_error("enum registered twice: " + name);
    auto info = std::make_unique<EnumInfo>();
    info->name_ = name;
    info->members_ = std::move(members);
    EnumInfo& added = *info;
    enums_.push_back(std::move(info));
    enums_by_type_.emplace(type, &added);
    enums_by_name_.emplace(std::move(name), &added);
    return added;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
    auto it = by_type_.find(type);
    return it == by_type_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(const std::type_info& type) const {
    auto it = enums_by_type_.find(type);
    return it == enums_by_type_.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::string_view name) const {
    auto it = enums_by_name_.find(name);
    return it == enums_by_name_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::Types() const {
    std::vector<const TypeInfo*> out;
    for (const auto& type : types_) out.push_back(type.get());
    return out;
}

} // namespace platform
