#pragma once
// Text standing in the world (labels over things in a level), laid out in a box of boxSize
// world units on the object's XY plane, facing -Z, with the pivot at the object's origin.
#include <string>

#include "platform/render/components/renderer.h"
#include "platform/render/font.h"

namespace platform {

class WorldText : public Renderer {
public:
    // Authored.
    std::string text;
    Color color = Color::white;
    float size = 0.5f;  // line height in world units
    Vector2 boxSize{4.0f, 1.0f};
    Vector2 pivot{0.5f, 0.5f};
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = true;

    const Font* font = nullptr;  // none: the default font

    std::optional<Bounds> WorldBounds(RenderDevice& device) const override;
    void Collect(RenderDevice& device, DrawList& draws) const override;
};

} // namespace platform
