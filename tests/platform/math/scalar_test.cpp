/*
 * Checks the scalar helpers: interpolation, stepping, wrapping, angles, tolerant comparison,
 * rounding and the degree constants. The larger tests are tables whose results are computed while
 * the table is built; the loop after it then compares them and prints the case name or input on a
 * mismatch. EXPECT_FLOAT_EQ allows four float steps of error, while EXPECT_EQ is used where the
 * exact value is the contract.
 */
#include "platform/math/scalar.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <limits>

namespace platform {
namespace {

TEST(Scalar, InterpolationAndStepping) {
    struct Case {
        const char* name;
        float actual;
        float expected;
    };
    // The clamped helpers limit t to 0..1, and an empty inverse range gives 0 instead of dividing
    // by zero. SmoothStep follows 3t^2 - 2t^3: at t = 0.25 that is 0.1875 - 0.03125 = 0.15625.
    // Sign has no zero result; both zeros count as positive.
    const Case cases[] = {
        {"clamp below", Clamp(-2.0f, -1.0f, 1.0f), -1.0f},
        {"clamp above", Clamp(5.0f, -1.0f, 1.0f), 1.0f},
        {"clamp01 inside", Clamp01(0.25f), 0.25f},
        {"lerp clamps t above", Lerp(2.0f, 4.0f, 1.5f), 4.0f},
        {"lerp clamps t below", Lerp(2.0f, 4.0f, -1.0f), 2.0f},
        {"lerp unclamped extrapolates", LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f},
        {"inverse lerp", InverseLerp(2.0f, 4.0f, 3.0f), 0.5f},
        {"inverse lerp reversed range", InverseLerp(4.0f, 2.0f, 3.5f), 0.25f},
        {"inverse lerp clamps", InverseLerp(2.0f, 4.0f, 10.0f), 1.0f},
        {"inverse lerp empty range", InverseLerp(3.0f, 3.0f, 3.0f), 0.0f},
        {"move towards steps", MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
        {"move towards steps down", MoveTowards(0.0f, -10.0f, 3.0f), -3.0f},
        {"move towards stops at target", MoveTowards(9.0f, 10.0f, 3.0f), 10.0f},
        {"smoothstep middle", SmoothStep(0.0f, 10.0f, 0.5f), 5.0f},
        {"smoothstep eases in", SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f},
        {"smoothstep clamps", SmoothStep(0.0f, 10.0f, 2.0f), 10.0f},
        {"sign of zero", Sign(0.0f), 1.0f},
        {"sign of negative zero", Sign(-0.0f), 1.0f},
        {"sign negative", Sign(-3.0f), -1.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.actual, c.expected) << c.name;
}

TEST(Scalar, WrappingAndAngles) {
    struct Case {
        const char* name;
        float actual;
        float expected;
    };
    // Repeat stays below its length: adding 360 to -1e-9 would round to 360 itself, so 0 is
    // expected. PingPong(4, 3) has passed the top by 1 and comes back to 2. DeltaAngle takes the
    // short way round, 350 - 10 = 340 becoming -20, and both half turns come out as +180.
    const Case cases[] = {
        {"repeat inside", Repeat(2.5f, 3.0f), 2.5f},
        {"repeat wraps", Repeat(7.0f, 3.0f), 1.0f},
        {"repeat negative wraps up", Repeat(-1.0f, 3.0f), 2.0f},
        {"repeat at length", Repeat(3.0f, 3.0f), 0.0f},
        {"repeat tiny negative stays below length", Repeat(-1e-9f, 360.0f), 0.0f},
        {"ping pong rising", PingPong(1.0f, 3.0f), 1.0f},
        {"ping pong falling", PingPong(4.0f, 3.0f), 2.0f},
        {"ping pong next cycle", PingPong(7.0f, 3.0f), 1.0f},
        {"delta angle short way", DeltaAngle(10.0f, 350.0f), -20.0f},
        {"delta angle across zero", DeltaAngle(350.0f, 10.0f), 20.0f},
        {"delta angle many turns", DeltaAngle(0.0f, 725.0f), 5.0f},
        {"delta angle half turn", DeltaAngle(0.0f, 180.0f), 180.0f},
        {"delta angle minus half turn", DeltaAngle(0.0f, -180.0f), 180.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.actual, c.expected) << c.name;
}

TEST(Scalar, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.0f + 5e-6f));
    // The tolerance grows with the operands: near 1e6 a gap of 0.5 passes and 2 fails, while near
    // 1 a gap of 5e-6 is already too much.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Approximately(1e6f, 1e6f + 2.0f));
    EXPECT_TRUE(Approximately(0.0f, 0.0f));
    EXPECT_TRUE(Approximately(0.0f, std::numeric_limits<float>::denorm_min()));
    EXPECT_FALSE(Approximately(0.0f, 1e-30f));
    EXPECT_TRUE(Approximately(0.1f + 0.2f, 0.3f));
}

TEST(Scalar, RoundToIntGoesHalfToEven) {
    struct Case {
        float value;
        int expected;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Values beyond int saturate,
    // because a plain cast of 1e10f to int is undefined.
    const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {0.5f, 0}, {1.5f, 2}, {62.5f, 62}, {60.5f, 60},
                          {2.4f, 2}, {2.6f, 3}, {-0.4f, 0}, {1e10f, std::numeric_limits<int>::max()},
                          {-1e10f, std::numeric_limits<int>::min()}};
    for (const Case& c : cases) EXPECT_EQ(RoundToInt(c.value), c.expected) << c.value;

    // Whatever rounding mode someone left behind, and it is restored afterwards.
    std::fesetround(FE_UPWARD);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    // The mode is state of the whole thread, so it is put back for later tests. The checks above
    // are EXPECT, not ASSERT, so a failure still reaches this line.
    std::fesetround(FE_TONEAREST);
}

TEST(Scalar, AngleConstantsAreTheFloatValues) {
    // Game code converts with these and compares against exact products.
    EXPECT_EQ(kRadToDeg, 57.2957763671875f);
    EXPECT_EQ(kDegToRad, 0.01745329238474369f);
}

} // namespace
} // namespace platform
