/*
 * Compares FitCamera's result on several screen shapes with the one for the authored 828 x 1792:
 * the width seen must stay equal, by a larger field of view on narrower screens and by side bands
 * on wider ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "level/camera/camera_fit.h"

namespace {

using Corvane::FitCamera;

// What a vertical field of view sees across at distance 1 on a screen of this shape.
float WidthSeen(const Corvane::CameraFit& aFit, int aWidth, int aHeight) {
    // Halved, then turned from degrees to radians: 60 gives tan 30 = 0.577, and a full viewport at
    // 828 x 1792 sees 2 x 0.577 x 0.462, about 0.53, across.
    const float halfTan = std::tan(aFit.fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    const float bandAspect = aFit.viewport.width * static_cast<float>(aWidth) / static_cast<float>(aHeight);
    return 2.0f * halfTan * bandAspect;
}

TEST(CameraFitTest, TheAuthoredWidthFillsEveryScreenAndNothingOfTheTopOrBottomIsLost) {
    const Corvane::CameraFit authored = FitCamera(60.0f, 828, 1792);
    const float width = WidthSeen(authored, 828, 1792);
    struct Case {
        int w, h;
        bool banded;
    };
    // 390 x 844 is wider than the authored shape by a hair (0.46209 to 0.46205) and must still get
    // no band.
    const Case cases[] = {{414, 896, false}, {390, 844, false}, {1080, 2400, false}, {768, 1024, true}, {896, 414, true}};
    for (const Case& c : cases) {
        const Corvane::CameraFit fit = FitCamera(60.0f, c.w, c.h);
        EXPECT_NEAR(WidthSeen(fit, c.w, c.h), width, width * 0.006f) << c.w << " x " << c.h;
        EXPECT_GE(fit.fieldOfView, 60.0f * 0.995f) << "never less than the authored height, " << c.w << " x " << c.h;
        EXPECT_EQ(fit.viewport.width < 1.0f, c.banded) << c.w << " x " << c.h;
        EXPECT_NEAR(fit.viewport.x * 2.0f + fit.viewport.width, 1.0f, 1e-5f) << "centred, " << c.w << " x " << c.h;
    }
    EXPECT_GT(FitCamera(60.0f, 1080, 2400).fieldOfView, 60.0f) << "a taller phone sees more above and below";
    EXPECT_EQ(FitCamera(60.0f, 0, 0).fieldOfView, 60.0f) << "a minimised window keeps the authored frame";
}

} // namespace
