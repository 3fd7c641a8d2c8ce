/*
 * Places a textured or plain rectangle around its pivot and submits it as a single sprite with the
 * object's full matrix.
 */
#include "platform/render/components/sprite_renderer.h"

#include "platform/render/frustum.h"
#include "platform/scene/transform.h"

namespace platform {

std::optional<Bounds> SpriteRenderer::WorldBounds(RenderDevice&) const {
    // With size (2, 1) and pivot (0.5, 0.5), lo is (-1, -0.5) and hi is (1, 0.5).
    const Vector3 lo{-pivot.x * size.x, -pivot.y * size.y, 0.0f};
    const Vector3 hi{lo.x + size.x, lo.y + size.y, 0.0f};
    // A negative size swaps the corners, so Min and Max put them back in order.
    return TransformBounds(Bounds::FromMinMax(Min(lo, hi), Max(lo, hi)), GetTransform().LocalToWorldMatrix());
}

void SpriteRenderer::Collect(RenderDevice&, DrawList& draws) const {
    SpriteDraw sprite;
    sprite.texture = texture;
    sprite.uv = uv;
    sprite.color = color;
    sprite.size = size;
    sprite.pivot = pivot;
    sprite.world = GetTransform().LocalToWorldMatrix();
    sprite.layer = Layer();
    draws.sprites.push_back(sprite);
}

} // namespace platform
