#include "screens/transition/transition_view.h"

#include "screens/toolkit/tween_extensions.h"

namespace Corvane {

TransitionView& TransitionView::Show(float aDelay) {
    // A cover already (partly) up fades on from where it is: starting again from clear would
    // let the screens under it show through until the delay is over.
    const bool wasUp = Object().ActiveSelf();
    SetActive(true);
    // A killed fade never completes, so a hide under way cannot deactivate the cover later.
    _tweenAlpha.Kill();
    platform::Widget* widget = Widget();
    if (!widget) return *this;
    platform::Handle<TransitionView> self(this);
    _tweenAlpha = wasUp ? DoAlpha(*widget, 1.0f, kFadeTime) : DoAlpha(*widget, 0.0f, 1.0f, kFadeTime);
    _tweenAlpha.SetDelay(aDelay).SetEase(platform::Ease::OutCubic).OnComplete([self] {
        if (TransitionView* view = self.Get()) view->ShowFinished();
    });
    return *this;
}

TransitionView& TransitionView::Hide() {
    _tweenAlpha.Kill();
    platform::Widget* widget = Widget();
    if (!widget) return *this;
    platform::Handle<TransitionView> self(this);
    _tweenAlpha = DoAlpha(*widget, 0.0f, kFadeTime);
    _tweenAlpha.SetEase(platform::Ease::OutCubic).OnComplete([self] {
        if (TransitionView* view = self.Get()) view->HideFinished();
    });
    return *this;
}

TransitionView& TransitionView::OnShowComplete(std::function<void()> aCallback) {
    _showFinishCallback.Set(std::move(aCallback));
    return *this;
}

TransitionView& TransitionView::OnHideComplete(std::function<void()> aCallback) {
    _hideFinishCallback.Set(std::move(aCallback));
    return *this;
}

void TransitionView::ShowFinished() {
    EventShowComplete.Raise();
    _showFinishCallback.Invoke();
}

void TransitionView::HideFinished() {
    // Deactivated before anyone is told: a listener or callback that calls Show again then keeps
    // the cover active.
    SetActive(false);
    EventHideComplete.Raise();
    _hideFinishCallback.Invoke();
}

} // namespace Corvane
