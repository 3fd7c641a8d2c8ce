#pragma once
// Makes a widget catch the pointer over its rectangle. Goes on the same object as the widget.
// Alpha does not matter: a transparent widget on an active object still catches touches.
// A disabled area (disabled flag, not the component's enabled state) still takes the
// pointer from everything below it, but nothing on it hears about it.
#include "platform/flow/event.h"
#include "platform/math/vector2.h"
#include "platform/scene/component.h"

namespace platform {

class Widget;

class UiHitArea : public Component {
public:
    bool disabled = false;

    // Raised after the receivers on the object, with the same meaning (pointer_receivers.h).
    Event<bool> pressed;
    Event<> clicked;
    Event<bool> hovered;
    Event<Vector2> dragged;

    Widget* GetWidget() const;
};

} // namespace platform
