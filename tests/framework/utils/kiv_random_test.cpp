/*
 * Checks the random helpers by drawing many times and testing the spread and bounds of the
 * results, then checks the text form of the generated identifiers. The shared generator is
 * reseeded before each test, so one test's draws do not shift the next one's sequence.
 */
#include "framework/utils/kiv_random.h"

#include "platform/math/random.h"
#include "platform/storage/uuid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace {

using Kivhold::Utils::KivRandom;

class KivRandomTest : public testing::Test {
protected:
    void SetUp() override { platform::Random::Shared().Reseed(20261223); }
};

TEST_F(KivRandomTest, IntRangeIncludesBothBoundsAtHalfWeight) {
    constexpr int kDraws = 40000;
    std::array<int, 3> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const int value = KivRandom::Range(0, 2);
        // Fatal checks, because the value indexes a three-element array below.
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 2);
        ++counts[value];
    }
    // These are the shares of a uniform draw over 0 to 2 rounded to the nearest integer: each end
    // collects a half-wide interval, the middle a full one. With 40000 draws the standard
    // deviation is at most 0.0025, so 0.01 allows four of them.
    EXPECT_NEAR(counts[0] / double(kDraws), 0.25, 0.01);
    EXPECT_NEAR(counts[1] / double(kDraws), 0.50, 0.01);
    EXPECT_NEAR(counts[2] / double(kDraws), 0.25, 0.01);
}

TEST_F(KivRandomTest, RangesStayWithinTheirBounds) {
    for (int i = 0; i < 2000; ++i) {
        const int reversed = KivRandom::Range(3, -2);
        EXPECT_TRUE(reversed >= -2 && reversed <= 3) << reversed;
        EXPECT_EQ(KivRandom::Range(7, 7), 7);

        const float f = KivRandom::Range(-1.5f, 2.5f);
        EXPECT_TRUE(f >= -1.5f && f <= 2.5f) << f;
        const float v = KivRandom::Range(platform::Vector2(4.0f, 6.0f));
        EXPECT_TRUE(v >= 4.0f && v <= 6.0f) << v;
        const float r = KivRandom::Randomness(0.5f);
        EXPECT_TRUE(r >= -0.5f && r <= 0.5f) << r;
    }
}

TEST_F(KivRandomTest, GuidsHaveTheirTextForms) {
    EXPECT_TRUE(platform::IsUuidText(KivRandom::GetGuidDefault()));
    const std::string guid = KivRandom::GetGuid();
    // The pattern must hold before the splitting below, which relies on both dashes being found.
    ASSERT_THAT(guid, testing::MatchesRegex("[0-9]+-[0-9]+-[0-9]+"));
    const std::size_t first = guid.find('-');
    const std::size_t second = guid.find('-', first + 1);
    EXPECT_GT(std::stoll(guid.substr(0, first)), 1700000000LL);  // Unix seconds of a recent date
    EXPECT_LE(std::stoi(guid.substr(first + 1, second - first - 1)), 1000000);
    EXPECT_LE(std::stoi(guid.substr(second + 1)), 1000000);
}

} // namespace
