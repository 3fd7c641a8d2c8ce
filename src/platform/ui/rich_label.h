#pragma once
// A label whose text carries rich-text tags (<b>, <i>, <color=#rrggbb>, <size=n>; read as
// rich_spans.h says). Each run is drawn in its colour and size; the one font has a single weight,
// so bold is drawn emboldened and italic slanted. Text() is the text without its tags.
#include <string>
#include <vector>

#include "platform/ui/label.h"
#include "platform/ui/rich_spans.h"

namespace platform {

class RichLabel : public Label {
public:
    const std::string& RichText() const { return rich_; }
    const std::vector<RichSpan>& Spans() const { return spans_; }
    void SetText(std::string text);

protected:
    Vector2 MeasureText(float size, float wrapWidth) const override;
    void DrawString(Canvas& canvas, const Rect& box, const TextStyle& style, const Color* shade,
                    float alpha) const override;

private:
    // The runs at a font size (the label's own at FontSize()); colours as given.
    std::vector<TextSpan> Drawn(float size, Color ink, const Color* shade, float alpha) const;

    std::string rich_;
    std::vector<RichSpan> spans_;
};

} // namespace platform
