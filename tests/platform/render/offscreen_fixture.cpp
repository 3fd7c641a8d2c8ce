/*
 * Opens one offscreen renderer and keeps it in static members, so the suites built on this fixture
 * share it. Each test either binds its target or is skipped with the reason why opening failed.
 */
#include "offscreen_fixture.h"

#include <cstdlib>

namespace platform::testing {

std::unique_ptr<OffscreenRenderer> OffscreenTest::renderer_;
std::string OffscreenTest::whyNot_;

void OffscreenTest::SetUpTestSuite() {
    if (!renderer_) renderer_ = OffscreenRenderer::Open(kWidth, kHeight, whyNot_);
}

// Left empty so that the renderer stays open for the next suite.
void OffscreenTest::TearDownTestSuite() {}

void OffscreenTest::SetUp() {
    // The skip returns from SetUp, so the next line is reached only with a renderer.
    if (!renderer_) GTEST_SKIP() << "no offscreen GL ES 3 context on this machine: " << whyNot_;
    Device().SetRenderTarget(renderer_->Target());
}

::testing::AssertionResult PixelNear(const Image& image, int x, int y, Pixel expected, int tolerance) {
    const Pixel p = image.At(x, y);
    // Takes ints, so the difference of two bytes can go negative before abs.
    auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(p.r, expected.r) && near(p.g, expected.g) && near(p.b, expected.b) && near(p.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << int(p.r) << ", " << int(p.g)
                                         << ", " << int(p.b) << ", " << int(p.a) << "), expected (" << int(expected.r)
                                         << ", " << int(expected.g) << ", " << int(expected.b) << ", "
                                         << int(expected.a) << ")";
}

} // namespace platform::testing
