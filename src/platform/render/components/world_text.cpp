/*
 * Supplies the renderer side of text in the world: the bounds of its box, and one draw-list entry
 * that copies the component's fields together with its current transform. Empty text gives
 * neither.
 */
#include "platform/render/components/world_text.h"

#include "platform/render/frustum.h"
#include "platform/scene/transform.h"

namespace platform {

std::optional<Bounds> WorldText::WorldBounds(RenderDevice&) const {
    if (text.empty()) return std::nullopt;
    // The default 4 by 1 box with pivot 0.5, 0.5 spans (-2, -0.5) to (2, 0.5).
    const Vector3 lo{-pivot.x * boxSize.x, -pivot.y * boxSize.y, 0.0f};
    const Vector3 hi{lo.x + boxSize.x, lo.y + boxSize.y, 0.0f};
    return TransformBounds(Bounds::FromMinMax(Min(lo, hi), Max(lo, hi)), GetTransform().LocalToWorldMatrix());
}

void WorldText::Collect(RenderDevice&, DrawList& draws) const {
    if (text.empty()) return;
    WorldTextDraw draw;
    draw.text = text;
    draw.style.size = size;
    draw.style.color = color;
    draw.style.horizontal = horizontal;
    draw.style.vertical = vertical;
    draw.style.wrap = wrap;
    draw.style.font = font;
    draw.boxSize = boxSize;
    draw.pivot = pivot;
    draw.world = GetTransform().LocalToWorldMatrix();
    draw.layer = Layer();
    draws.texts.push_back(std::move(draw));
}

} // namespace platform
