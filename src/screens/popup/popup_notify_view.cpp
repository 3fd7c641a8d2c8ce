/*
 * Runs the toast as a chain of tweens: fade in and rise together, then fade out while drifting
 * further up. The end of the rise starts the second half, and the end of the last fade raises the
 * completion event.
 */
#include "screens/popup/popup_notify_view.h"

#include "screens/toolkit/tween_extensions.h"

namespace Corvane {

PopupNotifyView& PopupNotifyView::SetDescription(const std::string& aValue) {
    if (platform::Label* label = description.Get()) label->SetText(aValue);
    return *this;
}

PopupNotifyView& PopupNotifyView::Show() {
    // Guards the whole run; a second show would otherwise restart the tweens midway.
    if (_isAnimate) return *this;
    platform::Widget* box = container.Get();
    if (!box) return *this;
    _tweenAlpha.Kill();
    _tweenPosition.Kill();
    _tweenAlpha = DoAlpha(*box, 0.0f, 1.0f, kFadeTime);
    _tweenAlpha.SetEase(platform::Ease::OutSine);
    platform::Handle<PopupNotifyView> self(this);
    _tweenPosition = DoPosition(*box, {0.0f, kStartY, 0.0f}, {0.0f, 0.0f, 0.0f}, kRiseTime);
    _tweenPosition.OnComplete([self] {
        if (PopupNotifyView* view = self.Get()) view->Risen();
    });
    // Set after the container check, so a show without a container does not block later ones.
    _isAnimate = true;
    return *this;
}

void PopupNotifyView::Risen() {
    platform::Widget* box = container.Get();
    if (!box) return;
    _tweenPosition = DoPosition(*box, {0.0f, kEndY, 0.0f}, kFadeTime);
    _tweenPosition.SetEase(platform::Ease::InSine);
    platform::Handle<PopupNotifyView> self(this);
    _tweenAlpha = DoAlpha(*box, 0.0f, kFadeTime);
    _tweenAlpha.OnComplete([self] {
        if (PopupNotifyView* view = self.Get()) {
            // Cleared before the event, so a listener may show the next toast straight away.
            view->_isAnimate = false;
            view->EventComplete.Raise();
        }
    });
}

} // namespace Corvane
