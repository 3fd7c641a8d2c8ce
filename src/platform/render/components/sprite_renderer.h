#pragma once
// A flat picture standing in the world: a size.x by size.y rectangle on the object's XY plane,
// facing -Z (towards a camera that looks along +Z), tinted by color. Without a texture it is a
// plain coloured rectangle.
#include "platform/math/rect.h"
#include "platform/render/components/renderer.h"

namespace platform {

class SpriteRenderer : public Renderer {
public:
    // Authored.
    Color color = Color::white;
    Vector2 size{1.0f, 1.0f};
    Vector2 pivot{0.5f, 0.5f};  // 0..1 within the rectangle, at the object's origin

    TextureHandle texture;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};  // the part of the texture shown

    std::optional<Bounds> WorldBounds(RenderDevice& device) const override;
    void Collect(RenderDevice& device, DrawList& draws) const override;
};

} // namespace platform
