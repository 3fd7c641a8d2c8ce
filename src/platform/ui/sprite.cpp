/*
 * Looks the shape up by name on every paint, so a changed name shows at the next draw; an unknown
 * sheet or shape draws nothing.
 */
#include "platform/ui/sprite.h"

#include <algorithm>

#include "platform/render/canvas.h"

namespace platform {

void Sprite::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

const SpriteShape* Sprite::Shape() const {
    const SpriteSheet* found = SpriteSheet::Named(sheet);
    return found ? found->Find(spriteName.value) : nullptr;
}

void Sprite::Paint(const WidgetPaint& paint) const {
    const SpriteShape* shape = Shape();
    if (!shape || paint.alpha <= 0.0f) return;
    Color tint = GetColor();
    // Tint and paint alpha multiply: 0.5 and 0.5 give 0.25.
    tint.a *= paint.alpha;
    PaintShape(paint.canvas, *shape, paint.pixels, tint, paint.pixelsPerUnit, fill, fillAmount_);
}

} // namespace platform
