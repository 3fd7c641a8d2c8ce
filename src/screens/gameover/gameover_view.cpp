/*
 * Connects the buttons' clicks to the view while it is shown and disconnects them on Hide. The
 * panel itself is shown and hidden by the base class.
 */
#include "screens/gameover/gameover_view.h"

namespace Corvane {

GameOverView& GameOverView::Show() {
    if (!_isHasHandlers) {
        if (UIButtonTrigger* button = btnRestart.Get()) button->EventClick.Add(this, &GameOverView::RestartClicked);
        if (UIButtonTrigger* button = btnSkip.Get()) button->EventClick.Add(this, &GameOverView::SkipClicked);
        _isHasHandlers = true;
    }
    // An earlier ShowRestartButton(false) may have left the button hidden or its tween running, so
    // the tween is ended before the button is made active and opaque.
    if (UIButtonTrigger* button = btnRestart.Get()) {
        _tweenRestart.Kill();
        button->SetActive(true);
        button->SetAlpha(1.0f);
    }
    ShowPanel(kBackgroundAlpha);
    return *this;
}

GameOverView& GameOverView::Hide() {
    if (_isHasHandlers) {
        if (UIButtonTrigger* button = btnRestart.Get()) button->EventClick.Remove(this, &GameOverView::RestartClicked);
        if (UIButtonTrigger* button = btnSkip.Get()) button->EventClick.Remove(this, &GameOverView::SkipClicked);
        _isHasHandlers = false;
    }
    HidePanel();
    return *this;
}

} // namespace Corvane
