#pragma once
// Whether a component is a T (T itself, a type derived from it, or an interface it implements),
// answered from its registered type id: the answer depends on the exact type only, so each
// exact type is cast once per T and remembered, and queries never pay for a failed
// dynamic_cast (which compares type names) again.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/type_info.h"

namespace platform::scene_detail {

template <class T>
bool Matches(const Component& component) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
        return true;
    } else {
        // By type id: 0 not asked yet, 1 a T, 2 not. Scene objects live on the main thread only.
        static std::vector<std::uint8_t> known;
        const std::uint32_t id = component.Type().Id();
        if (id >= known.size()) known.resize(id + 1, 0);
        if (known[id] == 0) known[id] = dynamic_cast<const T*>(&component) ? 1 : 2;
        return known[id] == 1;
    }
}

// The component as a T, for one that Matches<T>.
template <class T>
T* As(Component* component) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(component);
    } else {
        return dynamic_cast<T*>(component);  // an interface beside Component: a cross cast
    }
}

} // namespace platform::scene_detail
