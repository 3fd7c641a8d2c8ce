#pragma once
// The cover every level change goes through. Show fades it in (callers swap levels when it has
// finished), Hide fades it out; each end raises its event and then runs its one-shot callback.
#include <functional>

#include "platform/flow/event.h"
#include "platform/flow/one_shot.h"
#include "shell/game/screen_controller.h"
#include "screens/transition/transition_view.h"

namespace Corvane {

class TransitionController : public ScreenController<TransitionController, TransitionView> {
public:
    // Raised at the start of every show, before its delay; level objects follow level changes.
    static platform::Event<>& EventStartTransition();

    platform::Event<> EventShowComplete;
    platform::Event<> EventHideComplete;

    void AddedToEngine() override;
    void RemovedFromEngine() override;

    void Show() override { Show(0.0f); }
    TransitionController& Show(float aDelay);
    void Hide() override;

    // One-shot; the last one set wins.
    TransitionController& OnShowComplete(std::function<void()> aCallback);
    TransitionController& OnHideComplete(std::function<void()> aCallback);

    // Opaque at once, with no events: the cover at start.
    TransitionController& ShowImmediately();

    TransitionController& ShowPreloader(bool aValue);
    TransitionController& ShowPreloaderImmediately(bool aValue);

private:
    void ViewShown();
    void ViewHidden();
    PreloaderView* Preloader() const;

    platform::OneShot<> _finishShowingCallback;
    platform::OneShot<> _finishHidingCallback;
};

} // namespace Corvane
