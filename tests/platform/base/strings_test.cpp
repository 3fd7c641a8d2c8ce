/*
 * Checks the ASCII case and trim helpers and Split on literal inputs. Non-ASCII characters must
 * come through unchanged and are not matched across case. Split returns one piece more than the
 * separators it finds, so empty pieces keep their place.
 */
#include "platform/base/strings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace platform;
using testing::ElementsAre;

TEST(Strings, CaseTransformsTouchOnlyAscii) {
    EXPECT_EQ(ToUpperAscii("inter_level_fail 2"), "INTER_LEVEL_FAIL 2");
    EXPECT_EQ(ToLowerAscii("HitС Ünïcode"), "hitС Ünïcode");  // the Cyrillic С and the umlauts stay
    EXPECT_EQ(ToUpperAscii("istanbul"), "ISTANBUL");          // no Turkish dotted capital I
    EXPECT_TRUE(EqualsIgnoreCaseAscii("GameConfig", "gameCONFIG"));
    EXPECT_FALSE(EqualsIgnoreCaseAscii("Game", "Games"));
    EXPECT_FALSE(EqualsIgnoreCaseAscii("é", "É"));
}

TEST(Strings, TrimRemovesAsciiWhiteSpaceAtBothEnds) {
    EXPECT_EQ(TrimAscii("  a b \t\r\n"), "a b");
    EXPECT_EQ(TrimAscii(" \n "), "");
    EXPECT_EQ(TrimAscii(""), "");
    EXPECT_EQ(TrimAscii("\u00a0x"), "\u00a0x");  // a no-break space is not ASCII white space
}

TEST(Strings, SplitKeepsEmptyPieces) {
    EXPECT_THAT(Split("1 20", ' '), ElementsAre("1", "20"));
    EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Split("", ' '), ElementsAre(""));
    EXPECT_THAT(Split(" ", ' '), ElementsAre("", ""));
    EXPECT_THAT(Split("x", ','), ElementsAre("x"));
    // Matches are taken from the left without overlap: of the three colons after b, two separate
    // and the third begins the last piece.
    EXPECT_THAT(Split("a::b:::c", "::"), ElementsAre("a", "b", ":c"));
    EXPECT_THAT(Split("★►★", "►"), ElementsAre("★", "★"));
    EXPECT_THROW(Split("abc", ""), std::invalid_argument);
}

} // namespace
