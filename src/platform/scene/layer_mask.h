#pragma once
// A set of the 32 layers, for physics queries and collision filters.
#include <cstdint>
#include <initializer_list>

namespace platform {

struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (int layer : layers) mask.bits |= 1u << layer;
        return mask;
    }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((bits >> layer) & 1u) != 0; }
    constexpr bool operator==(const LayerMask&) const = default;
};

} // namespace platform
