#pragma once
// One offscreen renderer shared by the pixel tests of an executable: making a context costs
// more than the small scenes drawn on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/image.h"
#include "platform/render/offscreen.h"

namespace platform::testing {

class OffscreenTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 96;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    RenderDevice& Device() { return renderer_->Device(); }
    Image Read() { return Device().ReadPixels(); }

    static std::unique_ptr<OffscreenRenderer> renderer_;
    static std::string whyNot_;
};

// Channels within tolerance of an expected byte colour.
::testing::AssertionResult PixelNear(const Image& image, int x, int y, Pixel expected, int tolerance = 3);

} // namespace platform::testing
