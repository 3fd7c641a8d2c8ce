/*
 * Connects the four popup buttons while the popup is up and passes each click on as the view's own
 * event.
 */
#include "screens/popup/pause_view.h"

namespace Corvane {

// Asking for the state already held does nothing, so repeated Show calls cannot double a handler.
// Both arrays must keep the same button order.
void PauseView::Subscribe(bool aValue) {
    if (aValue == _isHasHandlers) return;
    _isHasHandlers = aValue;
    UIButtonTrigger* buttons[] = {btnResume.Get(), btnSettings.Get(), btnRestart.Get(), btnQuit.Get()};
    void (PauseView::*handlers[])() = {&PauseView::ResumeClicked, &PauseView::SettingsClicked, &PauseView::RestartClicked,
                                       &PauseView::QuitClicked};
    for (int i = 0; i < 4; ++i) {
        if (!buttons[i]) continue;
        if (aValue)
            buttons[i]->EventClick.Add(this, handlers[i]);
        else
            buttons[i]->EventClick.Remove(this, handlers[i]);
    }
}

void PauseView::Show() {
    Subscribe(true);
    SetActive(true);
}

void PauseView::Hide() {
    Subscribe(false);
    SetActive(false);
}

} // namespace Corvane
