#pragma once
// A widget drawn as a named shape of a sprite sheet, tinted by the widget's colour.
#include <string>

#include "platform/ui/sprite_name.h"
#include "platform/ui/sprite_sheet.h"
#include "platform/ui/widget.h"

namespace platform {

class Canvas;

enum class SpriteFill {
    Simple,     // the whole shape
    Horizontal  // the left FillAmount() of it (a ring: that share of its sweep)
};

class Sprite : public Widget {
public:
    // A registered sheet's name; empty: the built-in one.
    std::string sheet;
    // Checked against the known sheets when a data file is read.
    SpriteName spriteName = "rect";
    SpriteFill fill = SpriteFill::Simple;

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1

    // The shape drawn; null when the sheet or the sprite name is unknown (nothing is drawn).
    const SpriteShape* Shape() const;

    void Paint(const WidgetPaint& paint) const override;

private:
    friend struct UiTypes;
    float fillAmount_ = 1.0f;
};

// Draws shape into the pixel rectangle r; fill is the share to show for filled sprites.
void PaintShape(Canvas& canvas, const SpriteShape& shape, const Rect& r, Color color, float pixelsPerUnit,
                SpriteFill fill = SpriteFill::Simple, float fillAmount = 1.0f);

} // namespace platform
