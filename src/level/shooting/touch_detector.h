#pragma once
// Turns presses on the level's touch panel (the UI element it sits on) into events.
#include "level/active/active_object.h"
#include "platform/flow/event.h"
#include "platform/math/vector2.h"
#include "platform/ui/pointer_receivers.h"

namespace Corvane {

struct TouchData {
    int pointerId = -1;
    platform::Vector2 position;  // screen pixels, origin bottom left
};

class TouchDetector : public ActiveObject, public platform::UiPressReceiver {
public:
    platform::Event<const TouchData&> EventPointerDown;
    platform::Event<const TouchData&> EventPointerUp;

    void OnUiPress(bool down) override;
};

} // namespace Corvane
