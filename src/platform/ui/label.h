#pragma once
// Text in a widget's rectangle, in the game's one font.
#include <string>

#include "platform/render/font.h"
#include "platform/ui/widget.h"

namespace platform {

enum class LabelOverflow {
    Wrap,     // break lines at spaces to fit the width; extra lines run over
    Clip,     // wrap, and cut what leaves the rectangle
    Shrink,   // wrap, and make the font smaller until the text fits
    Overflow  // one line per '\n', running over the rectangle
};

enum class LabelEffect { None, Shadow, Outline };

class Label : public Widget {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // In UI units.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size > 0.0f ? size : 0.0f; }

    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    LabelOverflow overflow = LabelOverflow::Wrap;
    LabelEffect effect = LabelEffect::None;
    Color effectColor = Color::black;
    Vector2 effectDistance{2.0f, 2.0f};  // UI units; the shadow goes right and down

    // The font size the text is drawn at: FontSize(), or smaller when shrinking to fit.
    float FittedFontSize() const;

    void Paint(const WidgetPaint& paint) const override;

protected:
    // The text's size at a font size, for fitting (UI units).
    virtual Vector2 MeasureText(float size, float wrapWidth) const;
    // One pass of the text: the effect's (shade set, every glyph in it) or the text's own.
    virtual void DrawString(Canvas& canvas, const Rect& box, const TextStyle& style, const Color* shade,
                            float alpha) const;

private:
    friend struct UiTypes;
    std::string text_;
    float fontSize_ = 40.0f;
};

} // namespace platform
