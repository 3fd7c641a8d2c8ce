#pragma once
// Identities of everything the physics world owns. Ids are creation numbers: never reused, and
// their order is the order the world walks things in, which keeps the simulation deterministic.
#include <cstdint>

namespace platform::physics {

// Whatever the owner wants back in reports and query results (the component layer stores its
// scene-object or component id here). The world never looks inside it.
using UserHandle = std::uint64_t;

template <typename Tag>
struct Id {
    std::uint32_t value = 0;  // 0 is "none"

    constexpr explicit operator bool() const { return value != 0; }
    constexpr auto operator<=>(const Id&) const = default;
};

struct BodyTag;
struct ColliderTag;
struct JointTag;
using BodyId = Id<BodyTag>;
using ColliderId = Id<ColliderTag>;
using JointId = Id<JointTag>;

} // namespace platform::physics
