/*
 * Subscribes to the buttons on Show and unsubscribes on Hide, with a flag that makes repeated
 * calls harmless to the subscriptions.
 */
#include "screens/ingame/buttons_bar.h"

namespace Corvane {

void ButtonsBar::Show() {
    if (!_isHasHandlers) {
        if (UIButtonTrigger* button = btnRestart.Get()) button->EventClick.Add(this, &ButtonsBar::RestartClicked);
        if (UIButtonTrigger* button = btnClear.Get()) button->EventClick.Add(this, &ButtonsBar::ClearClicked);
        _isHasHandlers = true;
    }
    SetActive(true);
}

void ButtonsBar::Hide() {
    SetActive(false);
    // A Hide with no Show before it only deactivates the bar, as there is nothing to unsubscribe.
    if (_isHasHandlers) {
        if (UIButtonTrigger* button = btnRestart.Get()) button->EventClick.Remove(this, &ButtonsBar::RestartClicked);
        if (UIButtonTrigger* button = btnClear.Get()) button->EventClick.Remove(this, &ButtonsBar::ClearClicked);
        _isHasHandlers = false;
    }
}

} // namespace Corvane
