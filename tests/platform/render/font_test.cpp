/*
 * Checks a font from measuring through layout to the glyph atlas, then the UTF-8 decoder by
 * itself. The font tests share the default font, so its atlas carries glyphs over from one test to
 * the next; a test that needs an empty atlas loads its own copy. Layout returns one quad per inked
 * glyph, with a place on screen and one in the atlas, and the script tests judge shaping by the
 * number, position and atlas coordinates of those quads.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/font.h"
#include "platform/render/render_error.h"

namespace platform {
namespace {

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            font_ = &Font::Default();
        } catch (const RenderError& error) {
            // Skipping in SetUp also skips the test body, so the bodies can use font_ without a
            // null check.
            GTEST_SKIP() << error.what();
        }
    }
    const Font* font_ = nullptr;
};

TEST_F(FontTest, MeasureGrowsWithTextAndSize) {
    // Empty text has no height either, not even that of one line.
    EXPECT_EQ(font_->Measure("", 20), (Vector2{0, 0}));
    const Vector2 short20 = font_->Measure("Play", 20);
    const Vector2 long20 = font_->Measure("Play again", 20);
    const Vector2 short40 = font_->Measure("Play", 40);
    EXPECT_GT(short20.x, 0);
    EXPECT_GT(long20.x, short20.x);
    EXPECT_NEAR(short40.x, 2 * short20.x, 0.01f);
    EXPECT_NEAR(short20.y, font_->LineHeight(20), 1e-4f);
}

TEST_F(FontTest, LinesBreakAtNewlinesAndWhenWrapping) {
    const float line = font_->LineHeight(20);
    EXPECT_NEAR(font_->Measure("one\ntwo", 20).y, 2 * line, 1e-3f);
    const std::string text = "tap to shoot the zombie";
    const Vector2 oneLine = font_->Measure(text, 20);
    // Six tenths of the full width is too narrow for one line but leaves room to break the text
    // into two.
    const Vector2 wrapped = font_->Measure(text, 20, oneLine.x * 0.6f);
    EXPECT_NEAR(wrapped.y, 2 * line, 1e-3f);
    EXPECT_LE(wrapped.x, oneLine.x * 0.6f);
    // A single word wider than the box breaks between letters rather than overflowing.
    const Vector2 word = font_->Measure("WWWWWWWW", 20, font_->Measure("WWW", 20).x + 1);
    // The box holds three letters and a little more, so eight break as 3 + 3 + 2.
    EXPECT_NEAR(word.y, 3 * line, 1e-3f);
}

TEST_F(FontTest, LayoutFollowsTheAlignment) {
    const Rect box{100, 200, 300, 100};
    TextStyle style;
    style.size = 24;
    auto extent = [&](HorizontalAlign h, VerticalAlign v) {
        style.horizontal = h;
        style.vertical = v;
        const std::vector<GlyphQuad> quads = font_->Layout("Level 3", box, style);
        // Taking the front quad needs at least one inked glyph, which this text has.
        Rect all = quads.front().screen;
        for (const GlyphQuad& q : quads) {
            all = Rect::FromMinMax({std::min(all.XMin(), q.screen.XMin()), std::min(all.YMin(), q.screen.YMin())},
                                   {std::max(all.XMax(), q.screen.XMax()), std::max(all.YMax(), q.screen.YMax())});
        }
        return all;
    };
    const Rect topLeft = extent(HorizontalAlign::Left, VerticalAlign::Top);
    EXPECT_NEAR(topLeft.XMin(), box.XMin(), 4);
    // Y grows upwards, so the top of the box is YMax, 300 here, and the text's top must lie
    // between 288 and 300.
    EXPECT_NEAR(topLeft.YMax(), box.YMax(), 12);  // ascent above capitals
    EXPECT_LE(topLeft.YMax(), box.YMax());
    const Rect bottomRight = extent(HorizontalAlign::Right, VerticalAlign::Bottom);
    EXPECT_NEAR(bottomRight.XMax(), box.XMax(), 4);
    EXPECT_GE(bottomRight.YMin(), box.YMin());
    const Rect centred = extent(HorizontalAlign::Center, VerticalAlign::Middle);
    EXPECT_NEAR(centred.Center().x, box.Center().x, 3);
    EXPECT_NEAR(centred.Center().y, box.Center().y, 6);
}

// The left edges of the quads, in drawing order.
std::vector<GlyphQuad> QuadsOf(const Font& font, const std::string& text) {
    TextStyle style;
    style.size = 42;
    // No wrapping and a wide box keep the text on one line, so the number of quads depends on
    // shaping alone.
    style.wrap = false;
    return font.Layout(text, Rect{0, 0, 1000, 100}, style);
}

TEST_F(FontTest, ArabicIsJoinedAndRunsRightToLeft) {
    // Joined forms of beh are narrower than two lone ones.
    EXPECT_LT(font_->Measure("ببب", 42).x, 3 * font_->Measure("ب", 42).x - 1);
    // Alef then beh: the alef, first in reading order, is drawn on the right.
    const std::vector<GlyphQuad> quads = QuadsOf(*font_, "اب");
    ASSERT_EQ(quads.size(), 2u);
    // Finds the alef by its shape, the greatest height for its width, and so does not rely on the
    // order of the quads. No other quad may then start further right.
    const GlyphQuad& tallest = *std::max_element(quads.begin(), quads.end(), [](const auto& a, const auto& b) {
        return a.screen.height / a.screen.width < b.screen.height / b.screen.width;
    });
    for (const GlyphQuad& q : quads) EXPECT_LE(q.screen.XMin(), tallest.screen.XMin() + 0.01f);
}

TEST_F(FontTest, DevanagariFormsConjunctsAndChineseJapaneseKoreanHaveGlyphs) {
    // ka + virama + ssa is one conjunct glyph; with a space between they stay two letters.
    EXPECT_EQ(QuadsOf(*font_, "क्ष").size(), 1u);
    EXPECT_EQ(QuadsOf(*font_, "क ष").size(), 2u);
    const std::vector<GlyphQuad> notdef = QuadsOf(*font_, "￾");  // a noncharacter: the missing box
    for (const char* text : {"你好", "レベ", "레벨"}) {
        const std::vector<GlyphQuad> quads = QuadsOf(*font_, text);
        ASSERT_GE(quads.size(), 2u) << text;
        // The atlas coordinate tells glyphs apart. Two characters the font lacked would both show
        // the missing box and share it; the loop below also rules out that box for the first
        // character.
        EXPECT_NE(quads[0].uv.x, quads[1].uv.x) << text;
        for (const GlyphQuad& q : notdef) EXPECT_NE(q.uv.x, quads[0].uv.x) << text;
    }
    // Text without spaces wraps between its characters.
    const float one = font_->Measure("你", 42).x;
    // A width of 2.5 characters fits two to a line, so four make two lines.
    EXPECT_NEAR(font_->Measure("你好你好", 42, one * 2.5f).y, 2 * font_->LineHeight(42), 1e-3f);
}

TEST_F(FontTest, NewGlyphsMoveTheAtlasRevisionAndKnownOnesDoNot) {
    // Puts these letters in the atlas, whether or not an earlier test did, so that the second call
    // finds them known.
    QuadsOf(*font_, "abc");
    const std::uint64_t before = font_->AtlasRevision();
    QuadsOf(*font_, "abc");
    EXPECT_EQ(font_->AtlasRevision(), before);
    QuadsOf(*font_, "漢");  // a character no earlier test drew
    EXPECT_GT(font_->AtlasRevision(), before);
}

TEST_F(FontTest, AtlasIsMadeWithTheFirstInkedGlyphAndHoldsOneByteOfCoverageATexel) {
    // A fresh copy from the same file starts with an empty atlas, whatever other tests drew with
    // the shared font.
    const std::shared_ptr<const Font> font = Font::LoadFile(font_->Path());
    EXPECT_TRUE(font->Atlas().Empty());
    QuadsOf(*font, "   ");  // spaces have no ink
    EXPECT_TRUE(font->Atlas().Empty());

    const std::vector<GlyphQuad> quads = QuadsOf(*font, "I");
    ASSERT_EQ(quads.size(), 1u);
    const CoverageImage& atlas = font->Atlas();
    ASSERT_FALSE(atlas.Empty());
    // Only the top rows that glyphs use are held.
    EXPECT_LT(atlas.rows, atlas.height / 4);
    // Width and height describe the full atlas, but the bytes cover only the rows held.
    ASSERT_EQ(atlas.alpha.size(), static_cast<std::size_t>(atlas.width) * atlas.rows);
    auto coverageAt = [&](float u, float v) {
        // Texture coordinates span the full height, not the rows held, so they are scaled by
        // height.
        return atlas.At(static_cast<int>(u * atlas.width), static_cast<int>(v * atlas.height));
    };
    EXPECT_EQ(coverageAt(quads[0].uv.Center().x, quads[0].uv.Center().y), 255);  // the stem of the I
    // Just right of the only glyph in the atlas, so nothing may be drawn there.
    EXPECT_EQ(coverageAt(quads[0].uv.XMax() + 0.01f, quads[0].uv.Center().y), 0);
    EXPECT_EQ(atlas.At(0, 0), 0);  // below the rows held
}

TEST_F(FontTest, MissingFontFileIsAClearError) {
    try {
        Font::LoadFile("/nonexistent/fonts/Nope.ttf");
        // Reached only if loading returns without throwing.
        FAIL() << "no error";
    } catch (const RenderError& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/fonts/Nope.ttf"), std::string::npos);
    }
}

// Needs no font, so it runs even where the fixture skips.
TEST(Utf8, DecodesAndReplacesBrokenBytes) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::uint32_t> expected;
    };
    // In the two-byte case the payload bits are 3 and 0x29, giving 3 * 64 + 0x29 = 0xE9. A
    // sequence cut short yields one U+FFFD for each of its bytes, and the valid characters next to
    // broken bytes survive.
    const Case cases[] = {
        {"ascii", "Ab", {'A', 'b'}},
        {"two bytes", "\xC3\xA9", {0xE9}},
        {"three bytes", "\xE2\x80\x94", {0x2014}},
        {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
        {"cut short", "a\xE2\x80", {'a', 0xFFFD, 0xFFFD}},
        {"stray continuation", "\x80z", {0xFFFD, 'z'}},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.name;
}

} // namespace
} // namespace platform
