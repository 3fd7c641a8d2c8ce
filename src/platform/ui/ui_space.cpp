#include "platform/ui/ui_space.h"

#include <cmath>

namespace platform {

UiSpace UiSpace::For(int activeHeight, int pixelWidth, int pixelHeight) {
    UiSpace space;
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        space.size = {static_cast<float>(activeHeight), static_cast<float>(activeHeight)};
        space.pixels = space.size;
        return space;
    }
    // Float arithmetic on purpose: the screens' resize handler computes the same way and its
    // numbers must agree with the root's.
    const float k = static_cast<float>(activeHeight) / static_cast<float>(pixelHeight);
    space.size = {std::ceil(k * static_cast<float>(pixelWidth)), static_cast<float>(activeHeight)};
    space.pixels = {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
    return space;
}

float UiSpace::PixelsPerUnit() const {
    return size.y > 0.0f ? pixels.y / size.y : 1.0f;
}

Vector2 UiSpace::PixelToUi(Vector2 pixel) const {
    return (pixel - pixels * 0.5f) / PixelsPerUnit();
}

Vector2 UiSpace::UiToPixel(Vector2 ui) const {
    return ui * PixelsPerUnit() + pixels * 0.5f;
}

} // namespace platform
