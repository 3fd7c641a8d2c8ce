#pragma once
// Weak references to scene objects and components, safe to keep in component fields.
//
//   Handle<Zombie> target = zombie;       // from a pointer (or nullptr)
//   if (Zombie* z = target.Get()) ...      // null once the zombie is destroyed
//   target.Must().Bite();                  // throws NullReferenceError when it is gone
//
// T may be an interface that components implement; the handle then checks the cast on every
// read.
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/scene/entity.h"

namespace platform {

// What a lookup that the game never null-tests throws when it comes back empty.
class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The checked accessor: the object, or NullReferenceError naming what was missing.
template <class T>
T& Must(T* pointer, const char* what = "object") {
    if (!pointer) throw NullReferenceError(std::string("missing ") + what);
    return *pointer;
}

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : id_(IdOf(target)) {}
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return Cast(FindEntity(id_)); }
    T& Must() const { return platform::Must(Get(), "referenced object"); }
    T* operator->() const { return &Must(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Null when the target is gone, as for a pointer that was reset.
    friend bool operator==(const Handle& h, std::nullptr_t) { return h.Get() == nullptr; }
    // Same target; two handles to targets that are gone are equal, like two null pointers.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

    // The raw id, still set after the target is gone (the instantiation remap reads it).
    EntityId Id() const { return id_; }
    // Checked: an entity of another type gives a null handle.
    static Handle FromEntity(SceneEntity* entity) {
        Handle h;
        if (dynamic_cast<T*>(entity)) h.id_ = entity->Id();
        return h;
    }

private:
    static T* Cast(SceneEntity* entity) {
        if (!entity) return nullptr;
        if constexpr (std::is_base_of_v<SceneEntity, T>) {
            return static_cast<T*>(entity);
        } else {
            return dynamic_cast<T*>(entity);
        }
    }
    static EntityId IdOf(T* target) {
        if (!target) return {};
        if constexpr (std::is_base_of_v<SceneEntity, T>) {
            return static_cast<const SceneEntity*>(target)->Id();
        } else {
            auto* entity = dynamic_cast<SceneEntity*>(target);
            return entity ? entity->Id() : EntityId{};
        }
    }

    EntityId id_;
};

} // namespace platform
