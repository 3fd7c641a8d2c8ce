#pragma once
// The pause popup: darkens the level (and takes its taps) under a small panel with resume,
// settings, restart and quit. It shows and hides at once: game time stands still while it is up.
#include "platform/flow/event.h"
#include "platform/scene/handle.h"
#include "screens/toolkit/ui_button_trigger.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

class PauseView : public UIElement {
public:
    platform::Event<> EventResume;
    platform::Event<> EventSettings;
    platform::Event<> EventRestart;
    platform::Event<> EventQuit;

    // Authored.
    platform::Handle<UIButtonTrigger> btnResume;
    platform::Handle<UIButtonTrigger> btnSettings;
    platform::Handle<UIButtonTrigger> btnRestart;
    platform::Handle<UIButtonTrigger> btnQuit;

    void Show();
    void Hide();

private:
    void Subscribe(bool aValue);
    void ResumeClicked() { EventResume.Raise(); }
    void SettingsClicked() { EventSettings.Raise(); }
    void RestartClicked() { EventRestart.Raise(); }
    void QuitClicked() { EventQuit.Raise(); }

    bool _isHasHandlers = false;
};

} // namespace Corvane
