/*
 * Clicks on the two buttons are passed on as the view's own events, so a listener needs no access
 * to the buttons.
 */
#pragma once
// The fail screen: darkens the level, shows the level caption and a restart button.
#include "platform/flow/event.h"
#include "screens/toolkit/panel_screen_view.h"

namespace Corvane {

class GameOverView : public PanelScreenView {
public:
    static constexpr float kBackgroundAlpha = 0.5f;

    platform::Event<> EventRestart;
    platform::Event<> EventSkip;

    // Authored.
    platform::Handle<UIButtonTrigger> btnRestart;
    platform::Handle<UIButtonTrigger> btnSkip;

    GameOverView& Show();
    GameOverView& Hide();
    // Each button has its own tween handle, so showing or hiding one does not disturb the other's
    // tween.
    void ShowSkipButton(bool aValue) { ShowButton(btnSkip.Get(), aValue, _tweenSkip); }
    void ShowRestartButton(bool aValue) { ShowButton(btnRestart.Get(), aValue, _tweenRestart); }

private:
    void RestartClicked() { EventRestart.Raise(); }
    void SkipClicked() { EventSkip.Raise(); }

    // True between Show and Hide; keeps a repeated Show from raising an event twice per click.
    bool _isHasHandlers = false;
    platform::TweenHandle _tweenSkip;
    platform::TweenHandle _tweenRestart;
};

} // namespace Corvane
