#include "screen_shot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/render/canvas.h"
#include "platform/render/image_codec.h"
#include "platform/storage/screen.h"
#include "platform/ui/ui_draw.h"

namespace screens_test {

ScreenShooter& ScreenShooter::Get() {
    static ScreenShooter shooter;
    return shooter;
}

platform::Image ScreenShooter::Shoot(const platform::World& aWorld, const std::string& aName) {
    const int width = platform::Screen::Width();
    const int height = platform::Screen::Height();
    if (!_renderer || width != _width || height != _height) {
        _renderer.reset();
        _renderer = platform::OffscreenRenderer::Open(width, height, _whyNot);
        if (!_renderer) return {};
        _width = width;
        _height = height;
    }
    platform::RenderDevice& device = _renderer->Device();
    device.SetRenderTarget(_renderer->Target());
    platform::Canvas canvas;
    canvas.FillRect({0, 0, static_cast<float>(width), static_cast<float>(height)}, platform::Color::black);
    platform::DrawUi(aWorld, canvas, width, height);
    device.DrawCanvas(canvas);
    platform::Image image = device.ReadPixels();
    if (const char* dir = std::getenv("CORVANE_SHOTS_DIR"); dir && !aName.empty())
        platform::WritePng(std::string(dir) + "/" + aName + ".png", image);
    return image;
}

platform::Rect PixelRect(const platform::UiRoot& aRoot, const platform::Widget& aWidget, float aInset) {
    const platform::Rect ui = aWidget.UiRect();
    const platform::Vector2 min = aRoot.Space().UiToPixel({ui.x + aInset, ui.y + aInset});
    const platform::Vector2 max = aRoot.Space().UiToPixel({ui.XMax() - aInset, ui.YMax() - aInset});
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

int CountNear(const platform::Image& aImage, const platform::Rect& aBox, platform::Pixel aColor, int aTolerance) {
    int count = 0;
    const int x0 = std::max(0, static_cast<int>(std::floor(aBox.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(aBox.y)));
    const int x1 = std::min(aImage.width, static_cast<int>(std::ceil(aBox.XMax())));
    const int y1 = std::min(aImage.height, static_cast<int>(std::ceil(aBox.YMax())));
    auto near = [aTolerance](int a, int b) { return std::abs(a - b) <= aTolerance; };
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const platform::Pixel p = aImage.At(x, y);
            if (near(p.r, aColor.r) && near(p.g, aColor.g) && near(p.b, aColor.b)) ++count;
        }
    return count;
}

platform::Pixel PixelOf(const char* aHex) {
    const unsigned long v = std::strtoul(aHex + 1, nullptr, 16);
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v), 255};
}

} // namespace screens_test
