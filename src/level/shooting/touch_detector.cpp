/*
 * Wraps each press or release in a TouchData and raises the matching event, but only while the
 * object is active.
 */
#include "level/shooting/touch_detector.h"

#include "platform/input/input.h"
#include "platform/ui/ui_pointer.h"

namespace Corvane {

void TouchDetector::OnUiPress(bool down) {
    if (!IsActive) return;
    TouchData data;
    data.pointerId = platform::UiPointer::CurrentId();
    // Without an Input the event is still raised, with the position left at its default.
    if (auto* input = platform::Input::CurrentOrNull()) data.position = input->PointerPosition();
    if (down)
        EventPointerDown.Raise(data);
    else
        EventPointerUp.Raise(data);
}

} // namespace Corvane
