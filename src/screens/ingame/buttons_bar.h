/*
 * Turns button clicks into the bar's own events, which are raised only while Show has the handlers
 * attached.
 */
#pragma once
// The HUD's restart and clear buttons.
#include "platform/flow/event.h"
#include "platform/scene/handle.h"
#include "screens/toolkit/ui_button_trigger.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

class ButtonsBar : public UIElement {
public:
    platform::Event<> EventRestart;
    platform::Event<> EventClear;

    // Authored.
    platform::Handle<UIButtonTrigger> btnRestart;
    platform::Handle<UIButtonTrigger> btnClear;

    void Show();
    void Hide();

private:
    void RestartClicked() { EventRestart.Raise(); }
    void ClearClicked() { EventClear.Raise(); }

    // Without it, two Shows in a row would make one click raise its event twice.
    bool _isHasHandlers = false;
};

} // namespace Corvane
