/*
 * Turns typed C++ registrations into type-erased entries whose fields and methods are reached
 * through a void pointer. Adding a type creates its entry, with a factory where a component or
 * asset can have one, and returns a TypeBuilder. The builder's chained Field and Method calls wrap
 * member pointers in lambdas and append them to that entry. Default values are left to a stored
 * lambda that runs later, because the fields are chained on only after the entry exists.
 */
#pragma once
// The type registry: every component, asset and record type the data files may name, with its
// authored fields and the methods that callback lists, messages and timed calls may call.
//
//   auto& types = TypeRegistry::Global();
//   types.AddEnum<SoundId>("SoundId", {{SoundId::Hit, "Hit"}, {SoundId::HitC, "HitС"}});
//   types.AddRecordType<LevelItem>("LevelItem").Field("count", &LevelItem::count);
//   types.AddComponentType<Cup>("Cup")                    // base: Component
//       .Field("WinDelay", &Cup::winDelay)
//       .Field("target", &Cup::target)                    // a Handle<T>
//       .Method("Fill", &Cup::Fill)                       // void Fill()
//       .Method("Fill", static_cast<void (Cup::*)(int)>(&Cup::Fill));  // overloads need a cast
//   types.AddComponentType<GlassCup, Cup>("GlassCup");   // inherits Cup's fields and methods
//
// Register a base before the types derived from it. Names and C++ types are unique; adding
// either twice is a std::logic_error.
//
// A data file reads a component's fields with type.ReadFields(component, json, context, path)
// (type = component.Type()), writes them with WriteFields(..., skipDefaults = true), and a plain
// settings record goes through ValueTraits<Record>::Read / Write directly.
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/scene/asset.h"
#include "platform/scene/component.h"
#include "platform/scene/hook_mask.h"
#include "platform/scene/type_info.h"

namespace platform {

namespace scene_detail {

// Turns a MethodArgument into the parameter a registered method takes.
template <class A>
struct ArgumentOf;

// The primary template has no body, so registering a method whose parameter type has no
// specialisation fails to compile. kKind is recorded with the method; From runs at each call.
template <>
struct ArgumentOf<int> {
    static constexpr ArgKind kKind = ArgKind::Int;
    static int From(const MethodArgument& a) { return a.AsInt(); }
};
template <>
struct ArgumentOf<float> {
    static constexpr ArgKind kKind = ArgKind::Float;
    static float From(const MethodArgument& a) { return a.AsFloat(); }
};
template <>
struct ArgumentOf<bool> {
    static constexpr ArgKind kKind = ArgKind::Bool;
    static bool From(const MethodArgument& a) { return a.AsBool(); }
};
template <>
struct ArgumentOf<std::string> {
    static constexpr ArgKind kKind = ArgKind::String;
    static const std::string& From(const MethodArgument& a) { return a.AsString(); }
};
// Shares ArgKind::String with std::string, so two overloads differing only in these cannot be
// registered under one name. The view does not own its text: a method that keeps the text must
// copy it.
template <>
struct ArgumentOf<std::string_view> {
    static constexpr ArgKind kKind = ArgKind::String;
    static std::string_view From(const MethodArgument& a) { return a.AsString(); }
};
template <>
struct ArgumentOf<Vector3> {
    static constexpr ArgKind kKind = ArgKind::Vector3;
    static Vector3 From(const MethodArgument& a) { return a.AsVector(); }
};
template <class P>
struct ArgumentOf<P*> {
    static constexpr ArgKind kKind = ArgKind::Object;
    static P* From(const MethodArgument& a) {
        using Plain = std::remove_const_t<P>;
        if constexpr (std::is_same_v<Plain, SceneEntity>) {
            return a.AsObject();
        } else {
            // A null entity, or one of another class, gives null and the method is still called,
            // so methods taking a pointer must handle null.
            return dynamic_cast<Plain*>(a.AsObject());
        }
    }
};
template <class P>
struct ArgumentOf<Handle<P>> {
    static constexpr ArgKind kKind = ArgKind::Object;
    static Handle<P> From(const MethodArgument& a) { return Handle<P>::FromEntity(a.AsObject()); }
};

// The type an erased object pointer really points to: a GlassCup travels as a Component*, a
// LevelItem as itself. Both ends must agree on it, since a void pointer carries no type from which
// to correct the address.
template <class T>
using CategoryRoot = std::conditional_t<std::is_base_of_v<Component, T>, Component,
                                        std::conditional_t<std::is_base_of_v<Asset, T>, Asset, T>>;

} // namespace scene_detail

template <class T>
class TypeBuilder {
public:
    // Each lambda holds only the member pointer; the instance comes in with the call. V selects
    // the ValueTraits that decide the field's kind and JSON form.
    template <class V>
    TypeBuilder& Field(std::string name, V T::*member) {
        auto field = NewField(std::move(name));
        field->kind_ = ValueTraits<V>::kKind;
        field->write_ = [member](const void* object, const ValueContext& context, const std::string& path) {
            return ValueTraits<V>::Write(Self(object).*member, context, path);
        };
        field->read_ = [member](void* object, const Json& value, const ValueContext& context, const std::string& path) {
            ValueTraits<V>::Read(value, Self(object).*member, context, path);
        };
        // Plain assignment with V's own operator=; redirecting references is left to remap_.
        field->copy_ = [member](const void* from, void* to) { Self(to).*member = Self(from).*member; };
        field->remap_ = [member](void* object, const ReferenceMap& map) { ValueTraits<V>::Remap(Self(object).*member, map); };
        info_.fields_.push_back(std::move(field));
        return *this;
    }

    // The return value is discarded, so a method that returns something can be registered but its
    // caller by name never sees the result.
    template <class R>
    TypeBuilder& Method(std::string name, R (T::*method)()) {
        return AddMethod(std::move(name), ArgKind::Void,
                         [method](void* object, const MethodArgument&) { (Self(object).*method)(); });
    }
    template <class R>
    TypeBuilder& Method(std::string name, R (T::*method)() const) {
        return AddMethod(std::move(name), ArgKind::Void,
                         [method](void* object, const MethodArgument&) { (Self(object).*method)(); });
    }
    // remove_cvref_t lets a const std::string& parameter use the std::string converter. The kind
    // is stored beside the name, which keeps Fill() and Fill(int) apart as Void and Int.
    template <class R, class A>
    TypeBuilder& Method(std::string name, R (T::*method)(A)) {
        using Arg = scene_detail::ArgumentOf<std::remove_cvref_t<A>>;
        return AddMethod(std::move(name), Arg::kKind, [method](void* object, const MethodArgument& argument) {
            (Self(object).*method)(Arg::From(argument));
        });
    }
    template <class R, class A>
    TypeBuilder& Method(std::string name, R (T::*method)(A) const) {
        using Arg = scene_detail::ArgumentOf<std::remove_cvref_t<A>>;
        return AddMethod(std::move(name), Arg::kKind, [method](void* object, const MethodArgument& argument) {
            (Self(object).*method)(Arg::From(argument));
        });
    }

    const TypeInfo& Info() const { return info_; }

private:
    friend class TypeRegistry;
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    using Root = scene_detail::CategoryRoot<T>;
    // The cast goes through Root because T may have other bases in front of Component. Its address
    // then differs from the Component address held in object, and the static_cast from Root* to T*
    // applies the offset; casting void* straight to T* would skip it.
    static T& Self(void* object) { return *static_cast<T*>(static_cast<Root*>(object)); }
    static const T& Self(const void* object) { return *static_cast<const T*>(static_cast<const Root*>(object)); }

    std::unique_ptr<FieldInfo> NewField(std::string name);
    TypeBuilder& AddMethod(std::string name, ArgKind argument, std::function<void(void*, const MethodArgument&)> invoke);

    TypeInfo& info_;
};

class TypeRegistry {
public:
    // The registry of the program; Component, Transform and Asset are in it from the start.
    static TypeRegistry& Global();

    // Base is what the registry records, and nothing deduces it from T. Leaving it out for
    // GlassCup still compiles but links the entry to Component, so Cup's fields and methods are
    // not inherited. An unregistered Base throws before Add changes anything.
    template <class T, class Base = Component>
    TypeBuilder<T> AddComponentType(std::string name) {
        static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<Base, T>);
        TypeInfo& info = Add(std::move(name), TypeCategory::Component, FindBase(typeid(Base)), typeid(T));
        info.hook_mask_ = scene_detail::HookMaskOf<T>();
        // An abstract T, or one without a usable default constructor, gets neither factory nor
        // defaults, but can still serve as a registered base.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info.make_component_ = [] { return std::make_unique<T>(); };
            // Must not run here, as no field has been added yet. The captured reference outlives
            // this call because it names the entry itself, whose address does not change.
            info.make_defaults_ = [&info] {
                // A bare instance with no scene object behind it, so T's constructor and
                // destructor must work without one. The step through Component* below yields the
                // address that Self expects.
                T fresh;
                return info.WriteFields(static_cast<const void*>(static_cast<const Component*>(&fresh)), {}, "");
            };
        }
        return TypeBuilder<T>(info);
    }

    template <class T, class Base = Asset>
    TypeBuilder<T> AddAssetType(std::string name) {
        static_assert(std::is_base_of_v<Asset, T> && std::is_base_of_v<Base, T>);
        TypeInfo& info = Add(std::move(name), TypeCategory::Asset, FindBase(typeid(Base)), typeid(T));
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info.make_asset_ = [] { return std::make_unique<T>(); };
            info.make_defaults_ = [&info] {
                T fresh;
                return info.WriteFields(static_cast<const void*>(static_cast<const Asset*>(&fresh)), {}, "");
            };
        }
        return TypeBuilder<T>(info);
    }

    // Plain value structs used as fields (copied by value); no base.
    template <class T>
    TypeBuilder<T> AddRecordType(std::string name) {
        static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>);
        TypeInfo& info = Add(std::move(name), TypeCategory::Record, nullptr, typeid(T));
        // Records get defaults but no factory, so CanCreate() stays false. The braces
        // value-initialise: in a plain struct, an int without an initialiser is written as 0
        // instead of being indeterminate.
        info.make_defaults_ = [&info] {
            T fresh{};
            return info.WriteFields(static_cast<const void*>(&fresh), {}, "");
        };
        return TypeBuilder<T>(info);
    }

    // The first name given to a value is the one written; later ones are aliases it is also
    // read from.
    template <class E>
    const EnumInfo& AddEnum(std::string name, std::initializer_list<std::pair<E, std::string_view>> members) {
        static_assert(std::is_enum_v<E>);
        // Widened to 64 bits so that enums of different underlying types share one table. The
        // order is kept, which is what lets the first name for a value win.
        std::vector<std::pair<std::int64_t, std::string>> converted;
        for (const auto& [value, memberName] : members)
            converted.emplace_back(static_cast<std::int64_t>(value), std::string(memberName));
        return AddEnum(std::move(name), typeid(E), std::move(converted));
    }

    // Matches the exact type: an unregistered class derived from Cup gives null, not Cup's entry.
    template <class T>
    const TypeInfo* Find() const {
        return Find(typeid(T));
    }
    const TypeInfo* Find(const std::type_info& type) const;
    const TypeInfo* Find(std::string_view name) const;
    const EnumInfo* FindEnum(const std::type_info& type) const;
    const EnumInfo* FindEnum(std::string_view name) const;
    // In registration order.
    std::vector<const TypeInfo*> Types() const;

private:
    TypeRegistry();
    TypeInfo& Add(std::string name, TypeCategory category, const TypeInfo* base, std::type_index type);
    const TypeInfo* FindBase(const std::type_info& base) const;
    const EnumInfo& AddEnum(std::string name, std::type_index type, std::vector<std::pair<std::int64_t, std::string>> members);

    // Owns the entries. Each sits at the index equal to its Id(), so removing or reordering them
    // would break tables indexed by id.
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::type_index, TypeInfo*> by_type_;
    // std::less<> allows lookup by string_view without building a std::string.
    std::map<std::string, TypeInfo*, std::less<>> by_name_;
    std::vector<std::unique_ptr<EnumInfo>> enums_;
    std::unordered_map<std::type_index, EnumInfo*> enums_by_type_;
    std::map<std::string, EnumInfo*, std::less<>> enums_by_name_;
};

template <class T>
std::unique_ptr<FieldInfo> TypeBuilder<T>::NewField(std::string name) {
    if (info_.FindField(name))
        throw std::logic_error(info_.Name() + ": field " + name + " registered twice");
    auto field = std::make_unique<FieldInfo>();
    field->name_ = std::move(name);
    field->owner_ = &info_;
    // Defaults worked out earlier lack the new field, so they are dropped.
    info_.defaults_.reset();
    // Marks cached field lists stale. Nothing between here and the push_back in Field reads a
    // field list, so no cache can take the new count without the new field.
    ++scene_detail::field_registrations;
    return field;
}

// Compares name and kind together, and only against this type's own methods. A derived type may
// therefore repeat a base's method, which FindMethod then hides.
template <class T>
TypeBuilder<T>& TypeBuilder<T>::AddMethod(std::string name, ArgKind argument,
                                          std::function<void(void*, const MethodArgument&)> invoke) {
    for (const auto& method : info_.methods_)
        if (method->name_ == name && method->argument_ == argument)
            throw std::logic_error(info_.Name() + ": method " + name + "(" + std::string(ArgKindName(argument)) +
                                   ") registered twice");
    auto method = std::make_unique<MethodInfo>();
    method->name_ = std::move(name);
    method->argument_ = argument;
    method->owner_ = &info_;
    method->invoke_ = std::move(invoke);
    info_.methods_.push_back(std::move(method));
    return *this;
}

// The registered name of an enum value, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    // An enum that was never registered also falls back to the number: value 7 gives "7".
    const EnumInfo* info = TypeRegistry::Global().FindEnum(typeid(E));
    const std::string* name = info ? info->NameOf(static_cast<std::int64_t>(value)) : nullptr;
    return name ? *name : std::to_string(static_cast<std::int64_t>(value));
}

// Empty for an unregistered enum or an unknown name. The digits EnumName falls back to are not
// read back: "7" gives no value unless it is itself a registered name.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const EnumInfo* info = TypeRegistry::Global().FindEnum(typeid(E));
    if (!info) return std::nullopt;
    auto value = info->ValueOf(name);
    if (!value) return std::nullopt;
    return static_cast<E>(*value);
}

} // namespace platform
