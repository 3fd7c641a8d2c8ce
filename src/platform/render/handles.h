#pragma once
// Opaque names for things a render device owns. Zero is "none"; the device hands out the rest
// and never reuses a number, so a stale handle cannot reach someone else's resource.
#include <cstdint>

namespace platform {

template <typename Tag>
struct RenderHandle {
    std::uint32_t id = 0;

    constexpr explicit operator bool() const { return id != 0; }
    constexpr bool operator==(const RenderHandle&) const = default;
};

using MeshHandle = RenderHandle<struct MeshTag>;
using TextureHandle = RenderHandle<struct TextureTag>;
using RenderTargetHandle = RenderHandle<struct RenderTargetTag>;

} // namespace platform
