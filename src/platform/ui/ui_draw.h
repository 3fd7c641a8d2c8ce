#pragma once
// Drawing the UI: every active root of the world, widgets bottom first, into a canvas the
// size of the render target. The app calls it at the Render stage after the world cameras:
//
//   canvas.Clear();
//   DrawUi(world, canvas, device.TargetWidth(), device.TargetHeight());
//   device.DrawCanvas(canvas);
#include "platform/math/rect.h"

namespace platform {

class Canvas;
class UiRoot;
class World;

void DrawUi(const World& world, Canvas& canvas, int pixelWidth, int pixelHeight);
void DrawUiRoot(const UiRoot& root, Canvas& canvas, int pixelWidth, int pixelHeight);

} // namespace platform
