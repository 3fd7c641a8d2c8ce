#pragma once
// Turns presses on its object's collider into events.
#include "platform/flow/event.h"
#include "platform/input/colliders/collider_pointer_listener.h"
#include "platform/scene/component.h"

namespace Corvane {

class MouseTrigger : public platform::Component, public platform::ColliderPointerListener {
public:
    platform::Event<> EventOnMouseDown;
    platform::Event<> EventOnMouseUp;

    void OnPointerDown() override { EventOnMouseDown.Raise(); }
    void OnPointerUp() override { EventOnMouseUp.Raise(); }
};

} // namespace Corvane
