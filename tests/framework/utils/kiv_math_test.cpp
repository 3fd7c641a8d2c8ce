/*
 * Checks angle and number helpers against results worked out by hand, with most attention to the
 * edges: wrapping at 180 degrees, factors outside 0 to 1, reversed ranges and differences equal to
 * the tolerance.
 */
#include "framework/utils/kiv_angle.h"
#include "framework/utils/kiv_math.h"

#include <gtest/gtest.h>

namespace {

using Kivhold::Utils::KivAngle;
using Kivhold::Utils::KivMath;

TEST(KivAngle, LerpDegTakesTheShortWayRound) {
    struct Case {
        float lower, upper, coef, expected;
    };
    // From 170 to -150 the short way is +40, so halfway is 190, which wraps to -170. The half turn
    // keeps the sign of its direction: 170 to -170 gives 180, the reverse gives -180.
    const Case cases[] = {
        {10, 30, 0.5f, 20},
        {170, -170, 0.5f, 180},    // across 180
        {170, -150, 0.5f, -170},   // past 180 comes back negative
        {-170, 170, 0.5f, -180},
        {-10, 10, 0.25f, -5},
        {350, 10, 0.5f, 0},        // across 0 the short way
        {-100, -300, 1.0f, 60},    // -300 is 60
        {0, 90, 2.0f, 180},        // not clamped
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(KivAngle::LerpDeg(c.lower, c.upper, c.coef), c.expected)
            << c.lower << " -> " << c.upper << " at " << c.coef;
}

TEST(KivMath, InterpolationsExtrapolateUnlessClamped) {
    EXPECT_FLOAT_EQ(KivMath::Lerp(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(KivMath::LerpClamped(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(KivMath::LerpClamped(2, 4, -1), 2);
    EXPECT_FLOAT_EQ(KivMath::LerpInv(2, 4, 5), 1.5f);
    EXPECT_FLOAT_EQ(KivMath::Remap(15, 10, 20, 0, 100), 50);
    // 30 lies at (30 - 10) / (20 - 10) = 2 on the source range, and 2 on the range 0 to 100 is
    // 200.
    EXPECT_FLOAT_EQ(KivMath::Remap(30, 10, 20, 0, 100), 200);
    EXPECT_FLOAT_EQ(KivMath::Remap(15, 10, 20, 100, 0), 50);
    const platform::Vector2 v = KivMath::Lerp(platform::Vector2(0, 10), platform::Vector2(10, 20), 0.25f);
    EXPECT_FLOAT_EQ(v.x, 2.5f);
    EXPECT_FLOAT_EQ(v.y, 12.5f);
}

TEST(KivMath, TrimToRangeAndEqual) {
    EXPECT_FLOAT_EQ(KivMath::TrimToRange(5, 0, 3), 3);
    EXPECT_FLOAT_EQ(KivMath::TrimToRange(-1, 0, 3), 0);
    EXPECT_FLOAT_EQ(KivMath::TrimToRange(2, 0, 3), 2);
    // A reversed range: the upper bound wins for values above it.
    EXPECT_FLOAT_EQ(KivMath::TrimToRange(2, 3, 1), 1);

    // A difference equal to the tolerance still counts as equal; 0.25 is exact in binary, so
    // rounding doesn't decide this.
    EXPECT_TRUE(KivMath::Equal(1.0f, 1.25f, 0.25f));
    EXPECT_FALSE(KivMath::Equal(1.0f, 1.3f, 0.25f));
    EXPECT_TRUE(KivMath::Equal(platform::Vector2(1, 2), platform::Vector2(1.1f, 1.9f), 0.2f));
    EXPECT_FALSE(KivMath::Equal(platform::Vector3(1, 2, 3), platform::Vector3(1, 2, 3.5f), 0.2f));
    // Two plain numbers are taken as the legs of a right triangle, not as two points on a line,
    // which would give 1.
    EXPECT_FLOAT_EQ(KivMath::Distance(3, 4), 5);
    EXPECT_FLOAT_EQ(KivMath::Distance(platform::Vector2(1, 1), platform::Vector2(4, 5)), 5);
}

} // namespace
