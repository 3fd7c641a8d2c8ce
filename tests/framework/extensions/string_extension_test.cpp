/*
 * Pins text helpers for colours, display names, numbers and paths, plus rounding of two-part
 * vectors. The text helpers are lenient: malformed input gives a default or partial result, not an
 * exception. Most tests are tables in which each row is one input with its exact expected output,
 * so a new edge case is a new row.
 */
#include "framework/extensions/string_extension.h"
#include "framework/extensions/vector2_extension.h"

#include <gtest/gtest.h>

namespace {

using Kivhold::Extensions::StringExtension;
using Kivhold::Extensions::Vector2Extension;

TEST(StringExtension, IsNullOrEmpty) {
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(""));
    EXPECT_FALSE(StringExtension::IsNullOrEmpty("  "));
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(" \t ", true));
    EXPECT_FALSE(StringExtension::IsNullOrEmpty(" x ", true));
}

TEST(StringExtension, HexToColor) {
    struct Case {
        const char* hex;
        platform::Color color;
    };
    // Three or four digits are shorthand in which each digit is doubled, so the 8 in f80 is read
    // as 88, which is 136. The '#' is optional.
    const Case cases[] = {
        {"#FF8000", {1.0f, 128 / 255.0f, 0.0f, 1.0f}},
        {"ff800040", {1.0f, 128 / 255.0f, 0.0f, 64 / 255.0f}},
        {"#f80", {1.0f, 136 / 255.0f, 0.0f, 1.0f}},
        {"f808", {1.0f, 136 / 255.0f, 0.0f, 136 / 255.0f}},
        {"FF80001", {1.0f, 128 / 255.0f, 0.0f, 1.0f}},  // odd length: first three pairs
        {"#FF", {1.0f, 0.0f, 0.0f, 1.0f}},              // short: missing digits read as 0
        {"", {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) EXPECT_EQ(StringExtension::HexToColor(c.hex), c.color) << c.hex;
    EXPECT_EQ(StringExtension::HexToInt('b'), 11);
    // A character that is not a hex digit counts as 0, so the result can't tell it from a real
    // '0'.
    EXPECT_EQ(StringExtension::HexToInt('G'), 0);
}

TEST(StringExtension, Nicify) {
    struct Case {
        const char* in;
        const char* out;
    };
    // An underscore becomes a space without raising the next letter, and a run of digits stays one
    // word. An underscore before a capital gives one space, not two.
    const Case cases[] = {
        {"myFieldName", "My Field Name"},
        {"level_index", "Level index"},
        {"item2Count", "Item 2 Count"},
        {"item12", "Item 12"},
        {"Already Nice", "Already Nice"},
        {"snake_Case", "Snake Case"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StringExtension::Nicify(c.in), c.out) << c.in;
}

TEST(StringExtension, ToFloatTakesDigitsAndOnePointOnly) {
    struct Case {
        const char* text;
        float value;
    };
    const Case cases[] = {
        {"", 9.0f}, {"1.5", 1.5f}, {"12", 12.0f}, {".5", 0.5f}, {"-1.5", 0.0f},
        {" 1", 0.0f}, {"1,5", 0.0f}, {"1.2.3", 0.0f}, {"1e3", 0.0f}, {".", 0.0f},
    };
    // The fallback of 9 is returned for empty text alone; text that is present but unreadable
    // gives 0.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(StringExtension::ToFloat(c.text, 9.0f), c.value) << c.text;
}

TEST(StringExtension, Paths) {
    struct Case {
        const char* path;
        const char* parent;
        const char* name;
        int lastSlash;
    };
    // A trailing slash is ignored for the parent and the name but still counted by
    // LastIndexOfAnySlash, hence 13 for levels/forest/. Both kinds of slash separate, and the
    // parent keeps the kind it had.
    const Case cases[] = {
        {"UI/LobbyView/LobbyView.json", "UI/LobbyView", "LobbyView", 12},
        {"levels/forest/", "levels", "forest", 13},
        {"C:\\data\\save.txt", "C:\\data", "save", 7},
        {"mixed\\part/file", "mixed\\part", "file", 10},
        {"plain.txt", "", "plain", -1},
        {"", "", "", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringExtension::Parent(c.path), c.parent) << c.path;
        EXPECT_EQ(StringExtension::FileOrDirectoryName(c.path), c.name) << c.path;
        EXPECT_EQ(StringExtension::LastIndexOfAnySlash(c.path), c.lastSlash) << c.path;
    }
}

TEST(Vector2Extension, RoundHalvesToEvenFloorTowardZero) {
    EXPECT_EQ(Vector2Extension::Round({2.5f, -3.5f}), platform::Vector2(2, -4));
    EXPECT_EQ(Vector2Extension::Round({1.4f, 0.6f}), platform::Vector2(1, 1));
    // Truncates rather than rounding down: -1.5 gives -1, where std::floor would give -2.
    EXPECT_EQ(Vector2Extension::Floor({-1.5f, 2.9f}), platform::Vector2(-1, 2));
    EXPECT_EQ(Vector2Extension::SetX({1, 2}, 5), platform::Vector2(5, 2));
    EXPECT_EQ(Vector2Extension::SetY({1, 2}, 5), platform::Vector2(1, 5));
}

} // namespace
