#pragma once
// Rich-text tags read into styled runs: <b>, <i>, <color=#rrggbb> or #rrggbbaa, <size=n> and
// their closing tags, any case, as the log console reads them. Anything else in angle brackets is
// ordinary text; a closing tag restores the style before its opening tag; a stray closing tag is
// dropped and an unclosed one lasts to the end.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace platform {

struct RichSpan {
    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;  // none: the label's colour
    float size = 0.0f;           // UI units; 0: the label's size

    bool SameLook(const RichSpan& o) const {
        return bold == o.bold && italic == o.italic && size == o.size && color.has_value() == o.color.has_value() &&
               (!color || (color->r == o.color->r && color->g == o.color->g && color->b == o.color->b && color->a == o.color->a));
    }
};

// Runs in text order, none empty; neighbours with the same look are one run.
std::vector<RichSpan> ParseRichSpans(std::string_view text);

} // namespace platform
