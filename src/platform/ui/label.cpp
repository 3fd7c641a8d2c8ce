/*
 * Draws a widget's text: fits it, clips it when asked, and puts an optional shadow or outline
 * beneath it. Fitting works in UI units, and painting then scales the chosen size to pixels.
 * Measuring and drawing go through two virtual methods, so a derived label can style its own runs
 * and still share the fitting, clipping and effect passes.
 */
#include "platform/ui/label.h"

#include "platform/render/canvas.h"

namespace platform {
namespace {

TextStyle StyleFor(const Label& label, float pixelSize, Color color) {
    TextStyle style;
    style.size = pixelSize;
    style.color = color;
    style.horizontal = label.horizontal;
    style.vertical = label.vertical;
    style.wrap = label.overflow != LabelOverflow::Overflow;
    return style;
}

Rect Shifted(const Rect& r, Vector2 by) { return {r.x + by.x, r.y + by.y, r.width, r.height}; }

} // namespace

Vector2 Label::MeasureText(float pixelSize, float wrapWidth) const {
    return Font::Default().Measure(text_, pixelSize, wrapWidth);
}

void Label::DrawString(Canvas& canvas, const Rect& box, const TextStyle& style, const Color*, float) const {
    canvas.DrawText(text_, box, style);
}

float Label::FittedFontSize() const {
    if (overflow != LabelOverflow::Shrink || text_.empty()) return fontSize_;
    float size = fontSize_;
    // Steps of a tenth keep this cheap; the text is re-fitted every draw.
    for (int step = 0; step < 9 && size > 1.0f; ++step) {
        const Vector2 used = MeasureText(size, static_cast<float>(Width()));
        if (used.x <= static_cast<float>(Width()) && used.y <= static_cast<float>(Height())) break;
        // The step is a tenth of the full size, not of the current one: 40 goes to 36, 32 and so
        // on, down to 4 after nine steps. That last size is used without being measured.
        size -= fontSize_ * 0.1f;
    }
    return size;
}

void Label::Paint(const WidgetPaint& paint) const {
    if (text_.empty() || paint.alpha <= 0.0f) return;
    const float pixelSize = FittedFontSize() * paint.pixelsPerUnit;
    const bool clip = overflow == LabelOverflow::Clip;
    if (clip) paint.canvas.PushClip(paint.pixels);

    if (effect != LabelEffect::None) {
        Color shade = effectColor;
        shade.a *= paint.alpha;
        const TextStyle style = StyleFor(*this, pixelSize, shade);
        const Vector2 d = effectDistance * paint.pixelsPerUnit;
        if (effect == LabelEffect::Shadow) {
            // Canvas y grows upwards, so the distance is negated to put the shadow below the text.
            DrawString(paint.canvas, Shifted(paint.pixels, {d.x, -d.y}), style, &shade, paint.alpha);
        } else {
            for (Vector2 offset : {Vector2{d.x, d.y}, Vector2{-d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, -d.y}})
                DrawString(paint.canvas, Shifted(paint.pixels, offset), style, &shade, paint.alpha);
        }
    }
    Color ink = GetColor();
    ink.a *= paint.alpha;
    // Drawn last so that the text covers its effect; the null shade marks this as the text's own
    // pass.
    DrawString(paint.canvas, paint.pixels, StyleFor(*this, pixelSize, ink), nullptr, paint.alpha);

    if (clip) paint.canvas.PopClip();
}

} // namespace platform
