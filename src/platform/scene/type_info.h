#pragma once
// What the type registry knows about one component, asset or record type: its name (the class
// name), its base, how to make one, its authored fields and the methods callable by name.
//
// Field and method operations take `object`: a pointer to the instance as its category root,
// i.e. a Component* for components, an Asset* for assets, the record itself for records. The
// typed overloads below do that conversion; use them where you can.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/scene/json.h"
#include "platform/scene/method_argument.h"
#include "platform/scene/references.h"
#include "platform/scene/value_traits.h"

namespace platform {

class Asset;
class Component;
class TypeInfo;

enum class TypeCategory { Component, Asset, Record };

namespace scene_detail {
// Bumped whenever a field is registered, so cached field lists know they are stale.
extern std::uint64_t field_registrations;
} // namespace scene_detail

class FieldInfo {
public:
    const std::string& Name() const { return name_; }
    FieldKind Kind() const { return kind_; }
    const TypeInfo& Owner() const { return *owner_; }

    Json Write(const void* object, const ValueContext& context, const std::string& path) const {
        return write_(object, context, path);
    }
    // Throws DataError naming path when the value does not fit.
    void Read(void* object, const Json& value, const ValueContext& context, const std::string& path) const {
        read_(object, value, context, path);
    }
    void Copy(const void* from, void* to) const { copy_(from, to); }
    void Remap(void* object, const ReferenceMap& map) const { remap_(object, map); }

private:
    friend class TypeInfo;
    template <class T>
    friend class TypeBuilder;
    std::string name_;
    FieldKind kind_ = FieldKind::Int;
    const TypeInfo* owner_ = nullptr;
    std::function<Json(const void*, const ValueContext&, const std::string&)> write_;
    std::function<void(void*, const Json&, const ValueContext&, const std::string&)> read_;
    std::function<void(const void*, void*)> copy_;
    std::function<void(void*, const ReferenceMap&)> remap_;
};

class MethodInfo {
public:
    const std::string& Name() const { return name_; }
    ArgKind Argument() const { return argument_; }
    const TypeInfo& Owner() const { return *owner_; }

    // Throws std::invalid_argument when the argument is of another kind. Exceptions from the
    // method reach the caller.
    void Invoke(void* object, const MethodArgument& argument) const;
    void Invoke(Component& component, const MethodArgument& argument) const;

private:
    template <class T>
    friend class TypeBuilder;
    std::string name_;
    ArgKind argument_ = ArgKind::Void;
    const TypeInfo* owner_ = nullptr;
    std::function<void(void*, const MethodArgument&)> invoke_;
};

class EnumInfo {
public:
    const std::string& Name() const { return name_; }
    // The first name registered for the value; null for a value without one.
    const std::string* NameOf(std::int64_t value) const;
    // Exact, case-sensitive match of any registered name (aliases included).
    std::optional<std::int64_t> ValueOf(std::string_view name) const;
    const std::vector<std::pair<std::int64_t, std::string>>& Members() const { return members_; }

private:
    friend class TypeRegistry;
    std::string name_;
    std::vector<std::pair<std::int64_t, std::string>> members_;
};

class TypeInfo {
public:
    const std::string& Name() const { return name_; }
    TypeCategory Category() const { return category_; }
    const TypeInfo* Base() const { return base_; }
    std::type_index CppType() const { return cpp_type_; }
    // Dense, in registration order: what per-type tables are indexed by.
    std::uint32_t Id() const { return id_; }
    bool IsA(const TypeInfo& other) const;
    // Components: which per-step and per-frame hooks the type overrides (see hook_mask.h).
    unsigned HookMask() const { return hook_mask_; }
    // No factory: abstract types, the transform.
    bool CanCreate() const { return static_cast<bool>(make_component_) || static_cast<bool>(make_asset_); }
    std::unique_ptr<Component> CreateComponent() const;  // std::logic_error if it cannot
    std::unique_ptr<Asset> CreateAsset() const;          // std::logic_error if it cannot

    // Base types' fields first, then this type's, each in registration order.
    const std::vector<const FieldInfo*>& Fields() const;
    const FieldInfo* FindField(std::string_view name) const;
    // This type first, then its bases: a derived registration hides the base's.
    const MethodInfo* FindMethod(std::string_view name, ArgKind argument) const;
    bool HasMethodNamed(std::string_view name) const;

    // The fields of a fresh instance, as written without references. Empty for types that
    // cannot be created.
    const Json& Defaults() const;

    // All fields as an object in field order; skipDefaults leaves out those equal to Defaults().
    Json WriteFields(const void* object, const ValueContext& context, const std::string& path,
                     bool skipDefaults = false) const;
    // Reads the fields present in `fields` (a JSON object); absent ones keep their value and an
    // unknown name is a DataError.
    void ReadFields(void* object, const Json& fields, const ValueContext& context, const std::string& path) const;
    void CopyFields(const void* from, void* to) const;
    void RemapFields(void* object, const ReferenceMap& map) const;

    Json WriteFields(const Component& c, const ValueContext& context, const std::string& path,
                     bool skipDefaults = false) const;
    void ReadFields(Component& c, const Json& fields, const ValueContext& context, const std::string& path) const;
    void CopyFields(const Component& from, Component& to) const;
    void RemapFields(Component& c, const ReferenceMap& map) const;

    Json WriteFields(const Asset& a, const ValueContext& context, const std::string& path,
                     bool skipDefaults = false) const;
    void ReadFields(Asset& a, const Json& fields, const ValueContext& context, const std::string& path) const;

private:
    friend class TypeRegistry;
    template <class T>
    friend class TypeBuilder;
    TypeInfo(std::string name, TypeCategory category, const TypeInfo* base, std::type_index cppType)
        : name_(std::move(name)), category_(category), base_(base), cpp_type_(cppType) {}
    void CheckComponentType(const Component& c) const;
    void CheckAssetType(const Asset& a) const;

    std::string name_;
    TypeCategory category_;
    const TypeInfo* base_;
    std::type_index cpp_type_;
    std::uint32_t id_ = 0;
    unsigned hook_mask_ = 0;
    std::function<std::unique_ptr<Component>()> make_component_;
    std::function<std::unique_ptr<Asset>()> make_asset_;
    std::function<Json()> make_defaults_;
    mutable std::optional<Json> defaults_;
    std::vector<std::unique_ptr<FieldInfo>> fields_;
    // Fields() with the bases', rebuilt when any type gains a field.
    mutable std::vector<const FieldInfo*> all_fields_;
    mutable std::uint64_t all_fields_version_ = 0;
    std::vector<std::unique_ptr<MethodInfo>> methods_;
};

} // namespace platform
