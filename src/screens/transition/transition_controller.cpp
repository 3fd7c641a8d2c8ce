/*
 * Drives the cover by passing calls to its view and relaying the view's completion events
 * outwards. Show and Hide only start a fade; the end comes back through ViewShown or ViewHidden,
 * which raise this class's event and then run the pending callback. That relay works only between
 * AddedToEngine and RemovedFromEngine, which add and remove the subscriptions. Calls that need the
 * view do nothing to it when there is none.
 */
#include "screens/transition/transition_controller.h"

#include "shell/log/log.h"

namespace Corvane {

// The event lives in a function-local static, so all controllers share one and listeners can
// subscribe before any controller exists.
platform::Event<>& TransitionController::EventStartTransition() {
    static platform::Event<> event;
    return event;
}

void TransitionController::AddedToEngine() {
    ScreenController::AddedToEngine();
    if (TransitionView* view = View()) {
        view->EventShowComplete.Add(this, &TransitionController::ViewShown);
        view->EventHideComplete.Add(this, &TransitionController::ViewHidden);
    }
}

void TransitionController::RemovedFromEngine() {
    if (TransitionView* view = View()) {
        // Each Remove names the same object and method as its Add in AddedToEngine; the two lists
        // have to stay in step.
        view->EventShowComplete.Remove(this, &TransitionController::ViewShown);
        view->EventHideComplete.Remove(this, &TransitionController::ViewHidden);
    }
    ScreenController::RemovedFromEngine();
}

TransitionController& TransitionController::Show(float aDelay) {
    // Raised before the view is looked up, so listeners hear of a start even when there is no view
    // to fade.
    EventStartTransition().Raise();
    if (TransitionView* view = View()) view->Show(aDelay);
    return *this;
}

void TransitionController::Hide() {
    if (TransitionView* view = View()) view->Hide();
}

TransitionController& TransitionController::OnShowComplete(std::function<void()> aCallback) {
    _finishShowingCallback.Set(std::move(aCallback));
    return *this;
}

TransitionController& TransitionController::OnHideComplete(std::function<void()> aCallback) {
    _finishHidingCallback.Set(std::move(aCallback));
    return *this;
}

TransitionController& TransitionController::ShowImmediately() {
    if (TransitionView* view = View()) {
        // Sets the end state directly instead of starting a fade, so ViewShown does not run from
        // here and a callback given to OnShowComplete stays pending.
        view->SetActive(true);
        view->SetAlpha(1.0f);
    }
    return *this;
}

PreloaderView* TransitionController::Preloader() const {
    TransitionView* view = View();
    PreloaderView* preloader = view ? view->preloader.Get() : nullptr;
    A::Assert(preloader == nullptr, "No preloader in the Transition screen.", "[TransitionController]", nullptr, false);
    return preloader;
}

TransitionController& TransitionController::ShowPreloader(bool aValue) {
    if (PreloaderView* preloader = Preloader()) aValue ? preloader->Show(true) : preloader->Hide(true);
    return *this;
}

TransitionController& TransitionController::ShowPreloaderImmediately(bool aValue) {
    if (PreloaderView* preloader = Preloader()) aValue ? preloader->Show(false) : preloader->Hide(false);
    return *this;
}

void TransitionController::ViewShown() {
    EventShowComplete.Raise();
    _finishShowingCallback.Invoke();
}

void TransitionController::ViewHidden() {
    EventHideComplete.Raise();
    _finishHidingCallback.Invoke();
}

} // namespace Corvane
