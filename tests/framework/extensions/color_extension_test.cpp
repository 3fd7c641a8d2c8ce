/*
 * Pins the conversion between colours and text in both directions. ToHex writes float or byte
 * channels as upper-case hex pairs, with alpha on request, while ToColor reads text into byte
 * channels. A '#' in the text selects hex digits; without it ToColor expects four numbers, which
 * it reads by the current culture.
 */
#include "framework/extensions/color_extension.h"

#include "platform/base/culture.h"

#include <gtest/gtest.h>

namespace {

using Kivhold::Extensions::Color32;
using Kivhold::Extensions::ColorExtension;

TEST(ColorExtension, ToHexClampsAndRoundsHalfToEven) {
    struct Case {
        platform::Color color;
        bool alpha;
        const char* hex;
    };
    // Ties go to the even neighbour, up or down: 10.5 becomes 10 (0A) and 11.5 becomes 12 (0C).
    const Case cases[] = {
        {{1.0f, 0.5f, 0.0f, 1.0f}, false, "FF8000"},   // 127.5 rounds to even 128
        {{2.0f, -1.0f, 0.25f, 0.5f}, true, "FF004080"},  // 63.75 -> 64, 127.5 -> 128
        {{10.5f / 255, 11.5f / 255, 0.0f, 0.0f}, true, "0A0C0000"},
        {platform::Color::white, true, "FFFFFFFF"},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorExtension::ToHex(c.color, c.alpha), c.hex) << c.hex;
    EXPECT_EQ(ColorExtension::ToHex(Color32{1, 0xAB, 0xFF, 0x10}, true), "01ABFF10");
    EXPECT_EQ(ColorExtension::ToHex(Color32{1, 0xAB, 0xFF, 0x10}, false), "01ABFF");
}

TEST(ColorExtension, ToColorReadsHexOrFourNumbers) {
    struct Case {
        const char* text;
        Color32 color;
    };
    // Too few numbers give all zeros, alpha included, while a number above 1 is clamped, so the 2
    // in the seventh case gives 255.
    const Case cases[] = {
        {"#FF8000", {255, 128, 0, 255}},
        {"#ff800040", {255, 128, 0, 64}},
        {"0x#FF8000", {255, 128, 0, 255}},
        {"#FF80004", {255, 128, 0, 255}},  // seven digits: no alpha pair
        {"FF8000", {0, 0, 0, 0}},          // without '#' it wants numbers
        {"1 0.5 0 1", {255, 128, 0, 255}},
        {"1 x 0 2 7", {255, 255, 0, 255}},  // unreadable counts as 1, extra pieces ignored
        {"1 0 0", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorExtension::ToColor(c.text), c.color) << c.text;
}

TEST(ColorExtension, ToColorNumbersFollowTheCurrentCulture) {
    platform::ScopedCulture comma({"de-DE", ","});
    EXPECT_EQ(ColorExtension::ToColor("1 0,5 0 1"), (Color32{255, 128, 0, 255}));
    // A point is not this culture's decimal mark, so the piece counts as 1.
    EXPECT_EQ(ColorExtension::ToColor("1 0.5 0 1"), (Color32{255, 255, 0, 255}));
}

} // namespace
