/*
 * Checks how Color is built from hex text and packed integers, and how its arithmetic treats range
 * and alpha. Channels are floats where byte 255 maps to 1, so expected values are written as byte
 * / 255.0f.
 */
#include "platform/math/color.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Color, ParsesHexText) {
    struct Case {
        const char* text;
        Color expected;
    };
    // Six digits give an alpha of 1; with eight, the last pair is the alpha. The leading # is
    // optional and case does not matter.
    const Case cases[] = {
        {"#ff0000", Color::red},
        {"00FF00", Color::green},
        {"#0000ffff", Color::blue},
        {"ffffff00", Color{1, 1, 1, 0}},
        {"#80402000", Color{128 / 255.0f, 64 / 255.0f, 32 / 255.0f, 0}},
        {"#aBcDeF", Color::FromRgb(0xABCDEF)},
    };
    for (const Case& c : cases) {
        const std::optional<Color> parsed = Color::ParseHex(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
    // The whole text must match: wrong lengths, spaces, signs and a 0x prefix are refused, even
    // where a general number parser would accept them.
    for (const char* bad : {"", "#", "fff", "#ff00", "ff00000", "#ff0000000", "gg0000", " ff0000", "ff0000 ",
                            "##ff0000", "0xff0000", "+f0000"}) {
        EXPECT_FALSE(Color::ParseHex(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(Color, FromPackedIntegers) {
    EXPECT_EQ(Color::FromRgb(0xFF8000), (Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(Color::FromRgb(0x000000), Color::black);
    // Alpha is the lowest byte: 00 00 FF 80 reads as r 0, g 0, b 255, a 128.
    EXPECT_EQ(Color::FromRgba(0x0000FF80), (Color{0, 0, 1, 128 / 255.0f}));
}

TEST(Color, Arithmetic) {
    EXPECT_EQ(Lerp(Color::black, Color::white, 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Lerp(Color::black, Color::white, 3.0f), Color::white);
    EXPECT_EQ(Lerp(Color::clear, Color::white, -1.0f), Color::clear);
    EXPECT_TRUE(Approximately(LerpUnclamped(Color::black, Color::gray, 2.0f), Color::white));
    EXPECT_EQ(Color::white * Color::red, Color::red);
    EXPECT_EQ(Color::red.WithAlpha(0.25f), (Color{1, 0, 0, 0.25f}));
    // Addition does not clamp and includes alpha, hence 1 + 1 = 2.
    EXPECT_EQ(Color::red + Color::green, (Color{1, 1, 0, 2}));
}

} // namespace
} // namespace platform
