#pragma once
// What components on a widget's object implement to hear the pointer. The UI calls every
// enabled component on the hit object that implements one; an exception is logged and the
// next receiver still runs. UiPointer::CurrentId() tells which pointer it is.
#include "platform/math/vector2.h"

namespace platform {

class UiPressReceiver {
public:
    // true when a pointer goes down on the widget; false when that pointer comes up,
    // wherever it is by then.
    virtual void OnUiPress(bool down) = 0;
protected:
    ~UiPressReceiver() = default;
};

class UiClickReceiver {
public:
    // A pointer went down and came up on this same widget.
    virtual void OnUiClick() = 0;
protected:
    ~UiClickReceiver() = default;
};

class UiHoverReceiver {
public:
    // The mouse entered (true) or left (false) the widget. Touches do not hover.
    virtual void OnUiHover(bool over) = 0;
protected:
    ~UiHoverReceiver() = default;
};

class UiDragReceiver {
public:
    // The pointer that pressed this widget moved, by this many pixels.
    virtual void OnUiDrag(Vector2 deltaPixels) = 0;
protected:
    ~UiDragReceiver() = default;
};

} // namespace platform
