/*
 * Format replaces {n} with the text of argument n, counted from zero, and throws
 * std::invalid_argument when the format string is malformed. The tests go from the text form of
 * different argument types through index and brace rules to the culture overload and the error
 * messages.
 */
#include "platform/base/culture.h"
#include "platform/base/format.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

using namespace platform;

// Shows that a class can be an argument by offering a ToString member.
struct Named {
    std::string ToString() const { return "Kivhold.Pools.KivPoolContainer"; }
};

TEST(Format, WritesEachArgumentByItsTextForm) {
    std::string text = "text";
    std::string_view view = "view";
    const char* nothing = nullptr;
    EXPECT_EQ(Format("Level {0}", 3), "Level 3");
    EXPECT_EQ(Format("{0}{1}{2}", 'a', std::string("b"), "c"), "abc");
    // A null C string writes nothing, which leaves the trailing space in the expected text.
    EXPECT_EQ(Format("{0} {1} {2}", text, view, nothing), "text view ");
    // The sum is 0.30000000000000004 as a double; rounding to fifteen digits brings back 0.3.
    EXPECT_EQ(Format("+{0} / {1}", 62.5f, 0.1 + 0.2), "+62.5 / 0.3");
    EXPECT_EQ(Format("{0}", 0.00001f), "1E-05");
    EXPECT_EQ(Format("isForce: {0}, {1}", true, false), "isForce: True, False");
    EXPECT_EQ(Format("{0} {1} {2}", -7LL, std::uint64_t{18446744073709551615u}, short{-3}),
              "-7 18446744073709551615 -3");
    EXPECT_EQ(Format("{0}", Named{}), "Kivhold.Pools.KivPoolContainer");
    EXPECT_EQ(Format("★ {0} ► Сat", "ok"), "★ ok ► Сat");
}

TEST(Format, ReusesAndSkipsArguments) {
    EXPECT_EQ(Format("{1}-{0}-{1}", "a", "b"), "b-a-b");
    // Surplus arguments are ignored, while an index without an argument is an error, as tested
    // below.
    EXPECT_EQ(Format("only {0}", 1, 2, 3), "only 1");
    EXPECT_EQ(Format("no items"), "no items");
}

TEST(Format, DoubledBracesAreLiteral) {
    // The doubled braces are consumed first, so the 0 between them is plain text and not an item.
    EXPECT_EQ(Format("{{0}} is {0}", 5), "{0} is 5");
    EXPECT_EQ(Format("}}{{"), "}{");
}

TEST(Format, CultureAppliesToFloats) {
    Culture comma{"de-DE", ","};
    // Only the float changes; the integer has no separator to replace.
    EXPECT_EQ(Format(comma, "{0} / {1}", 1.5f, 2), "1,5 / 2");
    ScopedCulture scoped(comma);
    EXPECT_EQ(Format("{0}", 1.5f), "1.5");  // the plain overload stays invariant
}

TEST(Format, MalformedItemsNameTheFormatString) {
    struct Case {
        const char* format;
        const char* problem;
    };
    // All cases run with a single argument, so {1} is the first missing index. Format specifiers
    // after a colon are not supported, and an index too large for an int is reported as no index
    // instead of wrapping around.
    const Case cases[] = {
        {"Level {1}", "argument {1} is missing (1 given)"},
        {"Level {0", "unclosed '{'"},
        {"Level 0}", "unmatched '}'"},
        {"Level {}", "\"{}\" is not an argument index"},
        {"Level {x}", "\"{x}\" is not an argument index"},
        {"Level {-1}", "is not an argument index"},
        {"Level {0:0.00}", "is not an argument index"},
        {"Level {99999999999}", "is not an argument index"},
    };
    for (const Case& c : cases) {
        try {
            Format(c.format, 1);
            ADD_FAILURE() << c.format << " did not throw";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(std::string("\"") + c.format + "\"")) << c.format;
            EXPECT_THAT(error.what(), testing::HasSubstr(c.problem)) << c.format;
        }
    }
}

} // namespace
