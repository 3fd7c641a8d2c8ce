/*
 * Carries out the field and method operations registered for a type. Lookups start at the type
 * itself and climb the base pointers; whole-object writes, copies and remaps run over Fields(),
 * while reads go by the keys in the JSON. Overloads taking a Component or an Asset first check
 * that the instance is of this type, then pass its root pointer on to the void* ones. The field
 * list and the defaults are built on first use and then kept.
 */
#include "platform/scene/type_info.h"

#include <stdexcept>
#include <typeinfo>

#include "platform/scene/asset.h"
#include "platform/scene/component.h"
#include "platform/scene/data_error.h"
#include "platform/scene/type_registry.h"

namespace platform {

void MethodInfo::Invoke(void* object, const MethodArgument& argument) const {
    // The kind must match exactly: no conversion is made, so an Int argument is refused by a
    // method that takes a Float.
    if (argument.Kind() != argument_)
        throw std::invalid_argument(owner_->Name() + "." + name_ + " takes " + std::string(ArgKindName(argument_)) +
                                    ", not " + std::string(ArgKindName(argument.Kind())));
    invoke_(object, argument);
}

void MethodInfo::Invoke(Component& component, const MethodArgument& argument) const {
    if (!component.Type().IsA(*owner_))
        throw std::invalid_argument(name_ + " belongs to " + owner_->Name() + ", not to " + component.LogName());
    // invoke_ casts the pointer back to the category root, so it must be a Component* before it
    // becomes void*.
    Invoke(static_cast<void*>(&component), argument);
}

// Scans in registration order, so an alias added later is never returned. The pointer goes into
// this EnumInfo's own list.
const std::string* EnumInfo::NameOf(std::int64_t value) const {
    for (const auto& [memberValue, name] : members_)
        if (memberValue == value) return &name;
    return nullptr;
}

std::optional<std::int64_t> EnumInfo::ValueOf(std::string_view name) const {
    for (const auto& [value, memberName] : members_)
        if (memberName == name) return value;
    return std::nullopt;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Types are compared by address, which works because the registry holds one TypeInfo per C++
    // type. A type counts as its own kind.
    for (const TypeInfo* type = this; type; type = type->base_)
        if (type == &other) return true;
    return false;
}

std::unique_ptr<Component> TypeInfo::CreateComponent() const {
    if (!make_component_) throw std::logic_error("cannot create a component of type " + name_);
    return make_component_();
}

std::unique_ptr<Asset> TypeInfo::CreateAsset() const {
    if (!make_asset_) throw std::logic_error("cannot create an asset of type " + name_);
    return make_asset_();
}

namespace scene_detail {
// Starts at 1 while each type's cached version starts at 0, so the first Fields() call builds the
// list even if nothing has been registered.
std::uint64_t field_registrations = 1;
} // namespace scene_detail

// With two fields in the base and three here the list has five, the base's at 0 and 1. The
// reference is to the cache, which a later registration causes to be rebuilt, so don't keep
// iterators across one.
const std::vector<const FieldInfo*>& TypeInfo::Fields() const {
    if (all_fields_version_ != scene_detail::field_registrations) {
        all_fields_ = base_ ? base_->Fields() : std::vector<const FieldInfo*>{};
        for (const auto& field : fields_) all_fields_.push_back(field.get());
        all_fields_version_ = scene_detail::field_registrations;
    }
    return all_fields_;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* type = this; type; type = type->base_)
        for (const auto& field : type->fields_)
            if (field->Name() == name) return field.get();
    return nullptr;
}

// Name and argument kind must both match, so a derived Fill(int) leaves a base's Fill() reachable.
const MethodInfo* TypeInfo::FindMethod(std::string_view name, ArgKind argument) const {
    for (const TypeInfo* type = this; type; type = type->base_)
        for (const auto& method : type->methods_)
            if (method->Name() == name && method->Argument() == argument) return method.get();
    return nullptr;
}

// True while FindMethod gives null means the name exists, but for another argument kind.
bool TypeInfo::HasMethodNamed(std::string_view name) const {
    for (const TypeInfo* type = this; type; type = type->base_)
        for (const auto& method : type->methods_)
            if (method->Name() == name) return true;
    return false;
}

const Json& TypeInfo::Defaults() const {
    if (!defaults_) defaults_ = make_defaults_ ? make_defaults_() : Json::object();
    return *defaults_;
}

Json TypeInfo::WriteFields(const void* object, const ValueContext& context, const std::string& path,
                           bool skipDefaults) const {
    Json out = Json::object();
    const Json* defaults = skipDefaults ? &Defaults() : nullptr;
    for (const FieldInfo* field : Fields()) {
        Json value = field->Write(object, context, JsonPathKey(path, field->Name()));
        if (defaults) {
            auto it = defaults->find(field->Name());
            // Compared as JSON: with a default of 3, a 3 is left out and a 4 is written. A field
            // absent from the defaults, as in a type without a defaults builder, is written
            // whatever its value.
            if (it != defaults->end() && *it == value) continue;
        }
        out[field->Name()] = std::move(value);
    }
    return out;
}

void TypeInfo::ReadFields(void* object, const Json& fields, const ValueContext& context, const std::string& path) const {
    if (!fields.is_object()) throw DataError(path, "expected an object of " + name_ + " fields");
    // Keys are applied one by one, so when one throws, those before it have already changed the
    // object.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string fieldPath = JsonPathKey(path, it.key());
        const FieldInfo* field = FindField(it.key());
        if (!field) throw DataError(fieldPath, "unknown field of " + name_);
        field->Read(object, it.value(), context, fieldPath);
    }
}

// Covers this type's fields and its bases'; those added by a more derived type stay untouched.
void TypeInfo::CopyFields(const void* from, void* to) const {
    for (const FieldInfo* field : Fields()) field->Copy(from, to);
}

void TypeInfo::RemapFields(void* object, const ReferenceMap& map) const {
    for (const FieldInfo* field : Fields()) field->Remap(object, map);
}

void TypeInfo::CheckComponentType(const Component& c) const {
    // Field operations cast to this type, so the instance must really be one.
    if (category_ != TypeCategory::Component || !c.Type().IsA(*this))
        throw std::invalid_argument(c.LogName() + " is not a " + name_);
}

Json TypeInfo::WriteFields(const Component& c, const ValueContext& context, const std::string& path,
                           bool skipDefaults) const {
    CheckComponentType(c);
    return WriteFields(static_cast<const void*>(&c), context, path, skipDefaults);
}

void TypeInfo::ReadFields(Component& c, const Json& fields, const ValueContext& context, const std::string& path) const {
    CheckComponentType(c);
    ReadFields(static_cast<void*>(&c), fields, context, path);
}

void TypeInfo::CopyFields(const Component& from, Component& to) const {
    CheckComponentType(from);
    CheckComponentType(to);
    CopyFields(static_cast<const void*>(&from), static_cast<void*>(&to));
}

void TypeInfo::RemapFields(Component& c, const ReferenceMap& map) const {
    CheckComponentType(c);
    RemapFields(static_cast<void*>(&c), map);
}

} // namespace platform

namespace platform {

// The class is looked up by typeid, so an asset whose exact class isn't registered is refused even
// when its base is.
void TypeInfo::CheckAssetType(const Asset& a) const {
    const TypeInfo* exact = TypeRegistry::Global().Find(typeid(a));
    if (category_ != TypeCategory::Asset || !exact || !exact->IsA(*this))
        throw std::invalid_argument(a.LogName() + " is not a " + name_);
}

Json TypeInfo::WriteFields(const Asset& a, const ValueContext& context, const std::string& path,
                           bool skipDefaults) const {
    CheckAssetType(a);
    return WriteFields(static_cast<const void*>(&a), context, path, skipDefaults);
}

void TypeInfo::ReadFields(Asset& a, const Json& fields, const ValueContext& context, const std::string& path) const {
    CheckAssetType(a);
    ReadFields(static_cast<void*>(&a), fields, context, path);
}

} // namespace platform
