#pragma once
// The UI's coordinate space: UI units with the origin at the screen centre and y up, a fixed
// active height, and a width that follows the screen's aspect. Pixels have their origin at the
// bottom left, as the input layer reports them.
#include "platform/math/vector2.h"

namespace platform {

struct UiSpace {
    Vector2 size;    // UI units
    Vector2 pixels;  // screen pixels

    // The root's size for a screen: (ceil(active height / pixel height * pixel width), active
    // height). Non-positive pixel sizes give the active height as a square, so a minimised
    // window never divides by zero.
    static UiSpace For(int activeHeight, int pixelWidth, int pixelHeight);

    // Pixels per UI unit (pixel height / active height).
    float PixelsPerUnit() const;
    Vector2 PixelToUi(Vector2 pixel) const;
    Vector2 UiToPixel(Vector2 ui) const;
    // For drag deltas: no origin shift.
    Vector2 PixelDeltaToUi(Vector2 delta) const { return delta / PixelsPerUnit(); }

    bool operator==(const UiSpace&) const = default;
};

} // namespace platform
