/*
 * Each frame is handled as a press, a hold, a release or idle, tested in that order. `_deltaX`
 * carries the last held step past the release, and the idle frames shrink it.
 */
#include "level/camera/swipe_y_detector.h"

#include "platform/input/input.h"
#include "platform/storage/screen.h"

namespace Corvane {

void SwipeYDetector::OnFrame() {
    if (!IsActive) return;
    const platform::Input* input = platform::Input::CurrentOrNull();
    if (!input) return;
    const float x = input->PointerPosition().x;
    if (input->PointerPressed()) {
        // Anchors the drag, so the first held step does not include the way from an earlier touch.
        _lastX = x;
        EventDown.Raise();
    } else if (input->PointerHeld()) {
        const float width = allowScreenWidth ? static_cast<float>(platform::Screen::Width()) : 1.0f;
        _deltaX = Koeff * (_lastX - x) / width;
        _lastX = x;
        EventSwipe.Raise(_deltaX);
    } else if (input->PointerReleased()) {
        EventUp.Raise();
    } else if (_deltaX != 0.0f) {
        // A factor of 0.5 turns a last step of 8 into 4, 2, 1; with 0 a single zero step is
        // raised.
        _deltaX *= SlowDownKoeffOnUp;
        EventSlowdown.Raise(_deltaX);
    }
}

} // namespace Corvane
