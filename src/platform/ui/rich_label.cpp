/*
 * Keeps tagged text in two forms, the parsed runs and the plain text handed to the base label, and
 * restyles the runs each time they are measured or drawn. Because both jobs build their runs the
 * same way, the size found by fitting matches what is painted.
 */
#include "platform/ui/rich_label.h"

#include "platform/render/canvas.h"

namespace platform {

void RichLabel::SetText(std::string text) {
    spans_ = ParseRichSpans(text);
    std::string plain;
    for (const RichSpan& span : spans_) plain += span.text;
    Label::SetText(std::move(plain));
    rich_ = std::move(text);
}

std::vector<TextSpan> RichLabel::Drawn(float size, Color ink, const Color* shade, float alpha) const {
    // <size=n> is in UI units like FontSize(), so it shrinks and scales with the label's own size.
    const float scale = FontSize() > 0.0f ? size / FontSize() : 0.0f;
    std::vector<TextSpan> out;
    out.reserve(spans_.size());
    for (const RichSpan& span : spans_) {
        TextSpan drawn;
        drawn.text = span.text;
        // A run's own size follows the label's: in a 40-unit label drawn at 20, a run of size 60
        // comes out at 30.
        drawn.size = span.size > 0.0f ? span.size * scale : size;
        drawn.bold = span.bold;
        drawn.italic = span.italic;
        if (shade != nullptr) {
            drawn.color = *shade;
        } else if (span.color) {
            drawn.color = *span.color;
            // The ink and the shade arrive already faded by alpha; a run's own colour does not, so
            // it is faded here.
            drawn.color.a *= alpha;
        } else {
            drawn.color = ink;
        }
        out.push_back(std::move(drawn));
    }
    return out;
}

Vector2 RichLabel::MeasureText(float size, float wrapWidth) const {
    return Font::Default().Measure(Drawn(size, Color::white, nullptr, 1.0f), wrapWidth);
}

void RichLabel::DrawString(Canvas& canvas, const Rect& box, const TextStyle& style, const Color* shade,
                           float alpha) const {
    if (style.size <= 0.0f) return;
    canvas.DrawText(Drawn(style.size, style.color, shade, alpha), box, style);
}

} // namespace platform
