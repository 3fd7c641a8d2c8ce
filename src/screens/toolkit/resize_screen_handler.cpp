/*
 * Converts the screen's pixel size into the UI's virtual size and passes it to subscribers. The
 * late frame hook feeds Track, which returns early while the pixel size is unchanged.
 */
#include "screens/toolkit/resize_screen_handler.h"

#include <cmath>

#include "platform/scene/world.h"
#include "platform/storage/screen.h"
#include "shell/log/log.h"

namespace Corvane {

void ResizeScreenHandler::OnCreated() {
    platform::World* world = GetWorld();
    _uiRoot = world ? world->FindFirst<platform::UiRoot>() : nullptr;
    A::Assert(_uiRoot == nullptr, "Can't find UIRoot on the scene!", "[ResizeScreenHandler]", this, true);
    _t = &GetTransform();
    // No real size equals -1, so the first Track with a positive height raises the event. Until
    // then Width() and Height() give the authored size and Scale() gives 0.
    _prevWidth = -1;
    _prevHeight = -1;
    _width = static_cast<float>(defaultScreenWidth);
    _height = static_cast<float>(defaultScreenHeight);
}

void ResizeScreenHandler::OnLateFrame() { Track(platform::Screen::Width(), platform::Screen::Height()); }

void ResizeScreenHandler::Track(int aPixelWidth, int aPixelHeight) {
    if (aPixelWidth == _prevWidth && aPixelHeight == _prevHeight) return;
    // Without a root (already reported) the reference height stands in for its active height.
    const int activeHeight = _uiRoot ? _uiRoot->ActiveHeight() : defaultScreenHeight;
    if (aPixelHeight <= 0) return;  // a minimised window has no size to follow
    // The height maps to the root's active height and the width follows by the same factor. With
    // an active height of 1792, 621 x 896 pixels give k = 2, a size of 1242 x 1792 and, against a
    // default width of 828, a scale of 1.5.
    const float k = static_cast<float>(activeHeight) / static_cast<float>(aPixelHeight);
    _width = std::ceil(k * static_cast<float>(aPixelWidth));
    _height = std::ceil(k * static_cast<float>(aPixelHeight));
    _scale = _width / static_cast<float>(defaultScreenWidth);
    EventResized.Raise({_width, _height}, _scale);
    _prevWidth = aPixelWidth;
    _prevHeight = aPixelHeight;
}

} // namespace Corvane
