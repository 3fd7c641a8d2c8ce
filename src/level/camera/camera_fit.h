#pragma once
// How a level camera frames its level on a screen of any shape. Levels are authored for the
// phone portrait of 828 x 1792: the camera's field of view is the vertical one at that shape.
// The authored width always fills the screen's width exactly, so a taller screen sees more
// above and below. A screen wider than the reference would then lose the level's top and
// bottom, so there the camera keeps the authored frame whole and draws it in a centred band of
// the reference shape (bars at the sides).
#include "platform/math/rect.h"

namespace Corvane {

struct CameraFit {
    float fieldOfView = 60.0f;                 // vertical, degrees
    platform::Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};  // 0..1 of the screen
};

inline constexpr float kReferenceAspect = 828.0f / 1792.0f;

// A zero or negative size (a minimised window) keeps the authored frame.
CameraFit FitCamera(float aAuthoredFieldOfView, int aPixelWidth, int aPixelHeight);

} // namespace Corvane
