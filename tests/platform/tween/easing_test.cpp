#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/easing.h"

namespace platform {
namespace {

struct EaseCase {
    Ease ease;
    float progress;
    float expected;
    float amplitude = kDefaultEaseAmplitude;
};

// Values worked out by hand from each curve's formula.
class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchTheFormula) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Evaluate(c.ease, c.progress, c.amplitude), c.expected, 1e-4f) << EaseName(c.ease) << " at " << c.progress;
}

INSTANTIATE_TEST_SUITE_P(
    KnownPoints, EaseValues,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.3f, 0.3f},
        EaseCase{Ease::InSine, 0.5f, 1.0f - std::cos(3.14159265f / 4.0f)},
        EaseCase{Ease::OutSine, 0.5f, std::sin(3.14159265f / 4.0f)},
        EaseCase{Ease::InOutSine, 0.25f, 0.1464466f},
        EaseCase{Ease::InQuad, 0.5f, 0.25f},
        EaseCase{Ease::OutQuad, 0.5f, 0.75f},
        EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
        EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
        EaseCase{Ease::InCubic, 0.5f, 0.125f},
        EaseCase{Ease::OutCubic, 0.5f, 0.875f},
        EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
        EaseCase{Ease::InQuart, 0.5f, 0.0625f},
        EaseCase{Ease::OutQuart, 0.5f, 0.9375f},
        EaseCase{Ease::InQuint, 0.5f, 0.03125f},
        EaseCase{Ease::OutQuint, 0.5f, 0.96875f},
        EaseCase{Ease::InOutQuint, 0.75f, 0.984375f},
        EaseCase{Ease::InExpo, 0.5f, 0.03125f},
        EaseCase{Ease::OutExpo, 0.5f, 0.96875f},
        EaseCase{Ease::InOutExpo, 0.5f, 0.5f},
        EaseCase{Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        EaseCase{Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        EaseCase{Ease::InOutCirc, 0.25f, (1.0f - std::sqrt(0.75f)) / 2.0f},
        // Back overshoots by about 10 % with its default amplitude.
        EaseCase{Ease::InBack, 0.5f, -0.0876975f},
        EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
        EaseCase{Ease::InOutBack, 0.5f, 0.5f},
        // Elastic with a swing of 1 and its standard period of 0.3.
        EaseCase{Ease::OutElastic, 0.1f, 1.25f, 1.0f},
        EaseCase{Ease::InElastic, 0.9f, -0.25f, 1.0f},
        EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
        EaseCase{Ease::InBounce, 0.5f, 0.234375f},
        EaseCase{Ease::InOutBounce, 0.25f, 0.1171875f},
        // One flash with the defaults: a straight line, whichever flash curve.
        EaseCase{Ease::Flash, 0.4f, 0.4f},
        EaseCase{Ease::InFlash, 0.4f, 0.4f},
        EaseCase{Ease::OutFlash, 0.4f, 0.4f},
        EaseCase{Ease::InOutFlash, 0.4f, 0.4f},
        // Progress is clamped.
        EaseCase{Ease::OutBack, -1.0f, 0.0f},
        EaseCase{Ease::OutQuad, 2.0f, 1.0f}));

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_FLOAT_EQ(Evaluate(ease, 0.0f), 0.0f) << EaseName(ease);
        EXPECT_FLOAT_EQ(Evaluate(ease, 1.0f), 1.0f) << EaseName(ease);
    }
}

TEST(Ease, SeveralFlashesGoToTheEndAndBack) {
    // Three flashes: up, back down, up again.
    EXPECT_NEAR(Evaluate(Ease::Flash, 1.0f / 6.0f, 3.0f), 0.5f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 1.0f / 3.0f, 3.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 2.0f / 3.0f, 3.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 1.0f, 3.0f), 1.0f, 1e-5f);
    // Two flashes end where they started.
    EXPECT_NEAR(Evaluate(Ease::Flash, 1.0f, 2.0f), 0.0f, 1e-5f);
}

TEST(Ease, FlashPeriodFadesTheReturns) {
    // Three flashes with full fading: OutFlash's return (in the middle third) only falls
    // half-way, InFlash's the same here since the return sits in the middle; InOutFlash's
    // return, being at the middle, falls all the way.
    EXPECT_NEAR(Evaluate(Ease::OutFlash, 2.0f / 3.0f, 3.0f, 1.0f), 0.5f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::InFlash, 2.0f / 3.0f, 3.0f, 1.0f), 0.5f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::InOutFlash, 2.0f / 3.0f, 3.0f, 1.0f), 0.0f, 1e-5f);
    // Five flashes: OutFlash's first return is deeper than its last.
    const float firstReturn = Evaluate(Ease::OutFlash, 0.4f, 5.0f, 1.0f);
    const float lastReturn = Evaluate(Ease::OutFlash, 0.8f, 5.0f, 1.0f);
    EXPECT_LT(firstReturn, lastReturn);
}

TEST(Ease, NamesReadBack) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(ParseEase(EaseName(ease)), ease);
    }
    EXPECT_EQ(ParseEase("OutQuadratic"), std::nullopt);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

} // namespace
} // namespace platform
