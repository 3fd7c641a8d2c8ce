#pragma once
// The screens as the player sees them: the UI drawn offscreen at the screen's pixel size, read
// back, and looked at where it matters. Set CORVANE_SHOTS_DIR to also keep each shot as a PNG.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/math/rect.h"
#include "platform/render/image.h"
#include "platform/render/offscreen.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace screens_test {

class ScreenShooter {
public:
    static ScreenShooter& Get();

    // The world's UI over a black screen of the current screen size; empty, with the reason in
    // WhyNot(), when this machine has no offscreen GL ES 3 context.
    platform::Image Shoot(const platform::World& aWorld, const std::string& aName = "");
    const std::string& WhyNot() const { return _whyNot; }

private:
    std::unique_ptr<platform::OffscreenRenderer> _renderer;
    int _width = 0;
    int _height = 0;
    std::string _whyNot;
};

// A widget's rectangle in the shot's pixels (origin bottom left), shrunk by aInset on each side.
platform::Rect PixelRect(const platform::UiRoot& aRoot, const platform::Widget& aWidget, float aInset = 0.0f);

// Pixels inside the rectangle within aTolerance of the colour on every channel.
int CountNear(const platform::Image& aImage, const platform::Rect& aBox, platform::Pixel aColor, int aTolerance = 6);

platform::Pixel PixelOf(const char* aHex);

} // namespace screens_test
