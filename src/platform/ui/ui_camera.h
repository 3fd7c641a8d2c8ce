#pragma once
// The UI's camera: an orthographic view of a UI root, on the root's object. It converts
// between screen pixels (origin bottom left) and the root's UI units (origin at the centre)
// and finds the widget under a pixel. Roots draw after the world cameras, in camera depth
// order (lower first).
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"

namespace platform {

class UiHitArea;
class UiRoot;

class UiCamera : public Component {
public:
    int depth = 0;

    UiRoot* Root() const;
    // Identity-like conversions when there is no root on the object.
    Vector2 ScreenToUi(Vector2 pixel) const;
    Vector2 UiToScreen(Vector2 ui) const;
    // The world position under a pixel on the root's plane.
    Vector3 ScreenToWorld(Vector2 pixel) const;
    // The topmost hit area of this root under the pixel (disabled ones included); null if none.
    UiHitArea* HitTest(Vector2 pixel) const;
};

// The topmost hit area of one root under a point in its UI units.
UiHitArea* HitTestRoot(const UiRoot& root, Vector2 ui);

} // namespace platform
