/*
 * Tables of values and expected strings fix how numbers turn into text. FormatGeneral chooses
 * between plain and exponent notation and drops trailing zeros, while FormatFixed and FormatCustom
 * write a set number of decimals, given as a count or as a pattern. The rounding rules differ on
 * purpose between text and integers: 2.5 becomes "3" with pattern 0, but RoundToInt gives 2.
 */
#include "platform/base/culture.h"
#include "platform/base/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using namespace platform;

Culture Comma() { return Culture{"de-DE", ","}; }

TEST(NumberFormat, GeneralFloatKeepsSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // Plain notation ends where seven digits no longer reach the units: 9999999 stays plain and
    // 1e7 becomes 1E+07. On the small side 0.0001 is still plain and 0.00001 is not. Exponents
    // have a sign and at least two digits, and negative zero loses its sign.
    const Case cases[] = {
        {62.5f, "62.5"},
        {100.0f, "100"},
        {-0.5f, "-0.5"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.0f / 3.0f, "0.3333333"},
        {0.1f, "0.1"},           // not 0.100000001: seven digits hide the binary noise
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {1e7f, "1E+07"},
        {9999999.0f, "9999999"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},     // 9.99999975E-06: rounding carries into a new digit
        {0.000012345f, "1.2345E-05"},
        {-3.4028235e38f, "-3.402823E+38"},
        {1.17549435e-38f, "1.175494E-38"},
        {1e-45f, "1.401298E-45"},  // the smallest subnormal
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatGeneral(c.value), c.text) << c.text;
}

TEST(NumberFormat, GeneralDoubleKeepsFifteenSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // The switch to an exponent moves with the precision: fifteen digits before the point stay
    // plain, sixteen do not.
    const Case cases[] = {
        {62.5, "62.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {12.345, "12.345"},
        {1e100, "1E+100"},
        {-2.5e-7, "-2.5E-07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatGeneral(c.value), c.text) << c.text;
}

TEST(NumberFormat, NonFiniteValuesHaveNames) {
    EXPECT_EQ(FormatGeneral(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(FormatGeneral(-std::numeric_limits<float>::infinity()), "-Infinity");
    // The requested decimals do not apply to a value that has no digits.
    EXPECT_EQ(FormatFixed(std::nan(""), 2), "NaN");
}

TEST(NumberFormat, FixedDecimalsRoundHalfAwayFromZero) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    // 0.125 and 2.5 are exact in binary, so they are true midpoints and move away from zero, to
    // 0.13 and 3. Values such as 1.005 are not, and what counts is the stored value, not the
    // literal. In 59.96 the rounding carries into the whole part, and the decimal is still written
    // as 60.0.
    const Case cases[] = {
        {2.5, "0", "3"},
        {3.5, "0", "4"},
        {-2.5, "0", "-3"},
        {62.4, "0", "62"},
        {0.125, "0.00", "0.13"},
        {0.375, "0.00", "0.38"},
        {59.96, "0.0", "60.0"},
        {1.005, "0.00", "1.00"},  // stored as 1.00499999999999989...
        {7.0, "0.00", "7.00"},
        {-0.4, "0", "0"},         // no "-0"
        {-0.004, "0.00", "0.00"},
        {0.5, "0", "1"},
        {0.05, "0.0", "0.1"},     // stored as 0.05000000000000000277...
        {1234567.0, "0", "1234567"},  // never grouped
        {1e20, "0", "100000000000000000000"},
        {0.0, "0.000", "0.000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatCustom(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(NumberFormat, FloatArgumentRoundsTheValueItHolds) {
    // 2.675f is 2.67499995...; as a float value it is below the midpoint.
    EXPECT_EQ(FormatFixed(2.675f, 2), "2.67");
    // 60.5 is exact as a float, hence a real midpoint that goes up to 61; RoundToInt gives 60 for
    // the same value.
    EXPECT_EQ(FormatFixed(60.5f, 0), "61");
}

TEST(NumberFormat, UnsupportedPatternsAreRejected) {
    // The patterns accepted above are a single 0, alone or followed by a point and more zeros.
    // These step just outside that form, for example "0." with no decimals after the point.
    for (const char* pattern : {"", "#", "0.", "00", "0.0#", "N2", "0,0"})
        EXPECT_THROW(FormatCustom(1.0, pattern), std::invalid_argument) << pattern;
    EXPECT_THROW(FormatFixed(1.0, -1), std::invalid_argument);
}

TEST(NumberFormat, CultureSetsTheDecimalSeparator) {
    Culture comma = Comma();
    EXPECT_EQ(FormatGeneral(62.5f, comma), "62,5");
    // The separator changes in exponent notation too; the exponent itself does not.
    EXPECT_EQ(FormatGeneral(1.5e-7, comma), "1,5E-07");
    EXPECT_EQ(FormatFixed(0.125, 2, comma), "0,13");
    EXPECT_EQ(FormatCustom(3.0, "0.0", comma), "3,0");
    // The default stays invariant whatever the current culture is.
    ScopedCulture scoped(comma);
    EXPECT_EQ(FormatGeneral(62.5f), "62.5");
}

TEST(NumberFormat, RoundToIntIsHalfToEven) {
    struct Case {
        double value;
        int rounded;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Values beyond int must stop
    // at its limits and NaN must become 0, because converting them directly to int is undefined in
    // C++.
    const Case cases[] = {
        {2.5, 2},   {3.5, 4},   {-2.5, -2}, {-3.5, -4}, {62.5, 62}, {60.5, 60}, {0.5, 0},
        {2.4, 2},   {2.6, 3},   {-0.6, -1}, {1e12, std::numeric_limits<int>::max()},
        {-1e12, std::numeric_limits<int>::min()},   {std::nan(""), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
}

TEST(NumberFormat, BoolText) {
    // The result is a C string, so the characters are compared; EXPECT_EQ would compare pointers.
    EXPECT_STREQ(BoolText(true), "True");
    EXPECT_STREQ(BoolText(false), "False");
}

} // namespace
