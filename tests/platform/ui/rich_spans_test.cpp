// Rich-text tags read into runs, and the same text without tags as the log console writes it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/log/rich_text.h"
#include "platform/ui/rich_spans.h"

namespace platform {
namespace {

struct Expected {
    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<std::uint32_t> rgba = std::nullopt;
    float size = 0.0f;
};

TEST(RichSpans, TagsBecomeRunsAndAnythingElseStaysText) {
    struct Case {
        const char* markup;
        std::vector<Expected> spans;
    };
    const Case cases[] = {
        {"plain", {{"plain"}}},
        {"a <b>bold</b> word", {{"a "}, {"bold", true}, {" word"}}},
        {"<B>any</b> <I>case</I>", {{"any", true}, {" "}, {"case", false, true}}},
        {"<b>x<i>y</i></b>", {{"x", true}, {"y", true, true}}},
        {"<color=#ff0000>r<color=#00ff0080>g</color>r</color>",
         {{"r", false, false, 0xff0000ff}, {"g", false, false, 0x00ff0080}, {"r", false, false, 0xff0000ff}}},
        {"<size=60>big</size><size=\"30.5\">mid</size>", {{"big", false, false, {}, 60.0f}, {"mid", false, false, {}, 30.5f}}},
        // Nesting is per kind: closing the inner bold keeps the outer one.
        {"<b><b>a</b>b</b>c", {{"ab", true}, {"c"}}},
        // Unclosed tags last to the end; stray closing tags are dropped.
        {"<b>open", {{"open", true}}},
        {"</b>stray</color></size>", {{"stray"}}},
        // Unknown tags and bad values are text, as is a '<' with no '>' before the next '<'.
        {"<color=red>x</color>", {{"<color=red>x"}}},
        {"<size=big>x", {{"<size=big>x"}}},
        {"List<int> <u>u</u>", {{"List<int> <u>u</u>"}}},
        {"a < b <<b>c", {{"a < b <"}, {"c", true}}},
        {"<b", {{"<b"}}},
        {"<b></b>", {}},
        {"<i>مرحبا</i> नमस्ते", {{"مرحبا", false, true}, {" नमस्ते"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const std::vector<RichSpan> spans = ParseRichSpans(c.markup);
        ASSERT_EQ(spans.size(), c.spans.size());
        std::string plain;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const Expected& want = c.spans[i];
            EXPECT_EQ(spans[i].text, want.text);
            EXPECT_EQ(spans[i].bold, want.bold);
            EXPECT_EQ(spans[i].italic, want.italic);
            EXPECT_EQ(spans[i].size, want.size);
            ASSERT_EQ(spans[i].color.has_value(), want.rgba.has_value());
            if (want.rgba) {
                const Color expected = Color::FromRgba(*want.rgba);
                EXPECT_FLOAT_EQ(spans[i].color->r, expected.r);
                EXPECT_FLOAT_EQ(spans[i].color->g, expected.g);
                EXPECT_FLOAT_EQ(spans[i].color->a, expected.a);
            }
            plain += spans[i].text;
        }
        // A message and a label show the same words for the same markup.
        EXPECT_EQ(plain, console::RenderRichText(c.markup, false));
    }
}

} // namespace
} // namespace platform
