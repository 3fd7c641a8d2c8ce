/*
 * Holds the number and bool parsers to tables of text and expected value, where std::nullopt
 * stands for text that must be rejected as a whole. White space around a value and, for numbers,
 * one leading sign are accepted, but nothing may be left over after the value. A further check
 * formats floats and parses the text again to show that the two directions agree for those values.
 */
#include "platform/base/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace {

using namespace platform;

TEST(NumberParse, IntegersAreDigitsOnly) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"42", 42},
        {"  -17\t", -17},
        {"+8", 8},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"0x10", std::nullopt},
        {"١٢", std::nullopt},  // non-ASCII digits
    };
    // The text is printed in quotes so that a failure on the empty or all-blank row can be told
    // apart.
    for (const Case& c : cases)
        EXPECT_EQ(ParseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberParse, Int64HasItsOwnRange) {
    EXPECT_EQ(ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    // One past the largest value gives no result rather than wrapping or clamping to the maximum.
    EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
}

TEST(NumberParse, FloatsTakePointOrComma) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    const Case cases[] = {
        {"1.5", 1.5f},
        {"1,5", 1.5f},
        {" -0,25 ", -0.25f},
        {"+3", 3.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"0.1", 0.1f},
        {"0.00000000000000000000000000000000000000000000000001", 0.0f},  // below the smallest float
        {"1E-05", std::nullopt},  // the general format's exponent form does not read back
        {"1e3", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,2.3", std::nullopt},
        {"1 000", std::nullopt},
        {".", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1000000000000000000000000000000000000000", std::nullopt},  // beyond the largest float
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseFloat(c.text), c.value) << '"' << c.text << '"';
    // Compared with the double 0.1, so a result that had passed through float, about 0.100000001,
    // would not match.
    EXPECT_EQ(ParseDouble("0,1"), 0.1);
}

TEST(NumberParse, GeneralTextReadsBack) {
    // 1234567 needs all seven digits in the text to come back, and 0.1f has no exact binary form,
    // so the test fails if FormatGeneral drops digits that matter.
    for (float value : {62.5f, -0.5f, 1234567.0f, 0.0001f, 0.1f})
        EXPECT_EQ(ParseFloat(FormatGeneral(value)), value) << value;
}

TEST(NumberParse, BoolsIgnoreCaseAndSpace) {
    struct Case {
        const char* text;
        std::optional<bool> value;
    };
    const Case cases[] = {
        {"True", true}, {"false", false}, {" TRUE\n", true}, {"fAlSe", false},
        {"1", std::nullopt}, {"yes", std::nullopt}, {"", std::nullopt}, {"truex", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseBool(c.text), c.value) << '"' << c.text << '"';
}

} // namespace
