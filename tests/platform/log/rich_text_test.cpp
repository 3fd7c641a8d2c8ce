#include "platform/log/rich_text.h"

#include <gtest/gtest.h>

namespace {

using platform::console::RenderRichText;

struct RichTextCase {
    const char* input;
    const char* plain;
    const char* terminal;
};

class RichText : public testing::TestWithParam<RichTextCase> {};

TEST_P(RichText, RendersForPlainOutputAndTerminal) {
    const RichTextCase& c = GetParam();
    EXPECT_EQ(RenderRichText(c.input, false), c.plain);
    EXPECT_EQ(RenderRichText(c.input, true), c.terminal);
}

INSTANTIATE_TEST_SUITE_P(Tags, RichText, testing::Values(
    RichTextCase{"plain text", "plain text", "plain text"},
    RichTextCase{"<b>bold</b> rest", "bold rest", "\x1b[0;1mbold\x1b[0m rest"},
    RichTextCase{"<color=#ff8000>orange</color>", "orange", "\x1b[0;38;2;255;128;0morange\x1b[0m"},
    // Alpha has no terminal form; upper-case hex digits and tag names are accepted.
    RichTextCase{"<COLOR=#FF800080>a</COLOR>", "a", "\x1b[0;38;2;255;128;0ma\x1b[0m"},
    RichTextCase{"<size=14>big</size>", "big", "big"},
    RichTextCase{"<i>it</i>", "it", "\x1b[0;3mit\x1b[0m"},
    // The inner colour closes back to the outer one, and bold survives both.
    RichTextCase{"<b><color=#010203>x<color=#0a0b0c>y</color>z</color>w</b>", "xyzw",
                 "\x1b[0;1m\x1b[0;1;38;2;1;2;3mx\x1b[0;1;38;2;10;11;12my\x1b[0;1;38;2;1;2;3mz\x1b[0;1mw\x1b[0m"},
    // An unclosed style is reset at the end of the entry.
    RichTextCase{"<b>never closed", "never closed", "\x1b[0;1mnever closed\x1b[0m"},
    // A nested <b> does not end bold at its first close.
    RichTextCase{"<b>a<b>b</b>c</b>", "abc", "\x1b[0;1mabc\x1b[0m"},
    // Stray closing tags are markup without effect.
    RichTextCase{"a</b></color>b", "ab", "ab"}));

INSTANTIATE_TEST_SUITE_P(NotTags, RichText, testing::Values(
    RichTextCase{"a < b and c > d", "a < b and c > d", "a < b and c > d"},
    RichTextCase{"List<int>", "List<int>", "List<int>"},
    RichTextCase{"<color=red>named</color>", "<color=red>named", "<color=red>named"},
    RichTextCase{"<color=#12345>short</color>", "<color=#12345>short", "<color=#12345>short"},
    RichTextCase{"<size=big>x", "<size=big>x", "<size=big>x"},
    RichTextCase{"<<b>x</b>", "<x", "<\x1b[0;1mx\x1b[0m"},
    RichTextCase{"trailing <", "trailing <", "trailing <"},
    RichTextCase{"★ ► Сat", "★ ► Сat", "★ ► Сat"}));

} // namespace
