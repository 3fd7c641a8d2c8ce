#pragma once
// Multicast events.
//
// A raise works on the handler list as it was when it started: every handler present then runs,
// in the order they were added, even one removed (or cleared) during the raise, unless its owner
// was destroyed in the meantime; one added during a raise waits for the next raise. Handlers
// bound to a method are identified by (object, method), so Remove(object, &Type::Method) undoes
// Add(object, &Type::Method); duplicates are allowed and removal takes the last one added.
// Subscriptions given an owner are dropped when that owner is destroyed; a method of an object
// that has a lifetime of its own (a component's Life()) is owned by that object even when no
// owner is given, so a raise never calls into an object destroyed during it. An exception from a
// handler is logged and the next handler runs.
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/flow/guarded_call.h"
#include "platform/flow/lifetime.h"
#include "platform/flow/one_shot.h"

namespace platform {

struct Subscription {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(Subscription, Subscription) = default;
};

namespace flow_detail {

// (object, member function) as comparable data. Member function pointers of different types
// cannot be compared directly, so the type is kept alongside their bytes.
struct MethodIdentity {
    const void* object = nullptr;
    const std::type_info* type = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> bits{};

    template <class T, class M>
    static MethodIdentity Of(const T* object, M method) {
        static_assert(sizeof(M) <= sizeof(bits), "member function pointer larger than expected");
        MethodIdentity id;
        id.object = object;
        id.type = &typeid(M);
        std::memcpy(id.bits.data(), &method, sizeof(M));
        return id;
    }
    bool operator==(const MethodIdentity& other) const {
        return object == other.object && type && other.type && *type == *other.type &&
               bits == other.bits;
    }
};

std::uint64_t NextSubscriptionId();

} // namespace flow_detail

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Add(Handler handler) { return Insert(std::move(handler), {}, {}); }
    Subscription Add(const Lifetime& owner, Handler handler) {
        return Insert(std::move(handler), {}, owner.Watch());
    }

    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    Subscription Add(T* object, M method) {
        if constexpr (requires { { object->Life() } -> std::convertible_to<const Lifetime&>; }) {
            return Add(object->Life(), object, method);
        } else {
            return Insert(Bind(object, method), flow_detail::MethodIdentity::Of(object, method), {});
        }
    }
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    Subscription Add(const Lifetime& owner, T* object, M method) {
        return Insert(Bind(object, method), flow_detail::MethodIdentity::Of(object, method),
                      owner.Watch());
    }

    // Removes the last matching subscription; nothing when there is none.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    void Remove(T* object, M method) {
        const auto identity = flow_detail::MethodIdentity::Of(object, method);
        RemoveLastWhere([&](const Entry& e) { return e.identity == identity; });
    }
    void Remove(Subscription subscription) {
        RemoveLastWhere([&](const Entry& e) { return e.id == subscription.id; });
    }

    void Clear() {
        for (const auto& entry : *entries_) entry->removed = true;
        entries_ = std::make_shared<const List>();
    }

    bool Empty() const { return LiveCount() == 0; }
    std::size_t LiveCount() const {
        std::size_t n = 0;
        for (const auto& entry : *entries_) n += entry->Live() ? 1 : 0;
        return n;
    }

    void Raise(Args... args) {
        if (entries_->empty()) return;  // most events have no handlers: no snapshot to take
        DropDestroyedOwners();
        // The list is never changed in place, so holding it is the snapshot. Nothing below
        // touches *this: a handler may destroy the event.
        const std::shared_ptr<const List> snapshot = entries_;
        for (const auto& entry : *snapshot) {
            if (entry->OwnerGone()) continue;
            GuardedCall(nullptr, entry->handler, args...);
        }
    }

private:
    struct Entry {
        std::uint64_t id = 0;
        Handler handler;
        flow_detail::MethodIdentity identity;
        LifetimeWatch owner;
        bool owned = false;
        bool removed = false;
        bool OwnerGone() const { return owned && owner.IsDestroyed(); }
        bool Live() const { return !removed && !OwnerGone(); }
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    template <class T, class M>
    static Handler Bind(T* object, M method) {
        return [object, method](Args... args) { std::invoke(method, object, args...); };
    }

    Subscription Insert(Handler handler, flow_detail::MethodIdentity identity, LifetimeWatch owner) {
        auto entry = std::make_shared<Entry>();
        entry->id = flow_detail::NextSubscriptionId();
        entry->handler = std::move(handler);
        entry->identity = identity;
        entry->owned = owner.Owner() != nullptr;
        entry->owner = std::move(owner);
        if (entry->owned && entry->owner.IsDestroyed()) return {};  // the owner is already gone
        auto next = std::make_shared<List>();
        next->reserve(entries_->size() + 1);
        for (const auto& e : *entries_)
            if (e->Live()) next->push_back(e);
        next->push_back(entry);
        entries_ = std::move(next);
        return Subscription{entry->id};
    }

    template <class Pred>
    void RemoveLastWhere(Pred matches) {
        const List& list = *entries_;
        for (std::size_t i = list.size(); i-- > 0;) {
            if (!list[i]->Live() || !matches(*list[i])) continue;
            list[i]->removed = true;
            auto next = std::make_shared<List>(list);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            entries_ = std::move(next);
            return;
        }
    }

    void DropDestroyedOwners() {
        bool any = false;
        for (const auto& e : *entries_) any = any || !e->Live();
        if (!any) return;
        auto next = std::make_shared<List>();
        for (const auto& e : *entries_)
            if (e->Live()) next->push_back(e);
        entries_ = std::move(next);
    }

    std::shared_ptr<const List> entries_ = std::make_shared<const List>();
};

} // namespace platform
