/*
 * Fades, slides and scales a background, a top strip and a popup in and out, and puts the strip
 * back in place when the screen size changes. OnCreated subscribes that layout to the injected
 * resize handler and then runs it once. ShowPanel and HidePanel share one tween handle per
 * animated property, so a new call replaces a tween left running by the last one. The end of the
 * strip's slide out deactivates the view. Widgets that are not set are skipped.
 */
#include "screens/toolkit/panel_screen_view.h"
#include "platform/scene/transform.h"

#include "framework/inject/kiv_inject.h"
#include "screens/toolkit/tween_extensions.h"

namespace Corvane {

using platform::Ease;
using platform::Vector3;

void PanelScreenView::OnCreated() {
    Initialize();
    // Fills ResizeScreenHandler, so it has to come before the subscription below.
    Kivhold::Inject::KivInject::InjectMono(this);
    if (ResizeScreenHandler)
        ResizeScreenHandler->OnResizeEvent([self = platform::Handle<PanelScreenView>(this)](platform::Vector2, float) {
            if (PanelScreenView* view = self.Get()) view->UpdateVisual();
        });
    UpdateVisual();
}

void PanelScreenView::SetLevelValue(int aValue) {
    _levelValue = aValue;
    if (platform::Label* label = lblLevel.Get()) label->SetText("level " + std::to_string(aValue));
}

// With centred origins, half the view less half the strip lines up their top edges, and 10 more
// pushes the strip past the edge. A 1792 high view and a 200 high strip give 896 - 100 + 10 = 806.
float PanelScreenView::TopRestY() {
    const platform::Widget* widget = Widget();
    const platform::Widget* strip = top.Get();
    if (!widget || !strip) return 0.0f;
    return widget->Height() * 0.5f - strip->Height() * 0.5f + 10.0f;
}

// The strip's bottom edge meets the view's top edge, just out of view: 896 + 100 = 996 for the
// same sizes.
float PanelScreenView::TopOffY() {
    const platform::Widget* widget = Widget();
    const platform::Widget* strip = top.Get();
    if (!widget || !strip) return 0.0f;
    return widget->Height() * 0.5f + strip->Height() * 0.5f;
}

void PanelScreenView::UpdateVisual() {
    if (platform::Widget* strip = top.Get()) strip->GetTransform().SetLocalPosition({0, TopRestY(), 0});
}

void PanelScreenView::ShowPanel(float aBackgroundAlpha, float aPopupDelay) {
    SetActive(true);
    if (platform::Sprite* back = background.Get()) {
        _tweenBgAlpha.Kill();
        _tweenBgAlpha = DoAlpha(*back, 0.0f, aBackgroundAlpha, 0.25f);
        _tweenBgAlpha.SetEase(Ease::OutSine);
    }
    if (platform::Widget* panel = popup.Get()) {
        _tweenPopupAlpha.Kill();
        _tweenPopupAlpha = DoAlpha(*panel, 0.0f, 1.0f, 0.25f);
        _tweenPopupAlpha.SetDelay(aPopupDelay).SetEase(Ease::OutSine);
        _tweenPopupScale.Kill();
        _tweenPopupScale = DoScale(*panel, Vector3{0.5f, 0.5f, 0.5f}, Vector3{1, 1, 1}, 0.25f);
        _tweenPopupScale.SetDelay(aPopupDelay).SetEase(Ease::OutBack);
    }
    if (platform::Widget* strip = top.Get()) {
        _tweenTopAlpha.Kill();
        _tweenTopAlpha = DoAlpha(*strip, 0.0f, 1.0f, 0.5f);
        _tweenTopAlpha.SetDelay(0.25f).SetEase(Ease::OutSine);
        _tweenTopPosition.Kill();
        _tweenTopPosition = DoPosition(*strip, Vector3{0, TopOffY(), 0}, Vector3{0, TopRestY(), 0}, 0.5f);
        _tweenTopPosition.SetEase(Ease::OutCubic);
    }
}

// The popup leaves at once, while the background and the strip wait aDelay. Deactivation hangs on
// the strip's slide because it ends last: with the default delay the fades end by 0.5 s and the
// slide at 0.75 s.
void PanelScreenView::HidePanel(float aDelay) {
    if (platform::Sprite* back = background.Get()) {
        _tweenBgAlpha.Kill();
        _tweenBgAlpha = DoAlpha(*back, 0.0f, 0.25f);
        _tweenBgAlpha.SetDelay(aDelay).SetEase(Ease::InSine);
    }
    if (platform::Widget* panel = popup.Get()) {
        _tweenPopupAlpha.Kill();
        _tweenPopupAlpha = DoAlpha(*panel, 0.0f, 0.25f);
        _tweenPopupAlpha.SetEase(Ease::OutSine);
        _tweenPopupScale.Kill();
        _tweenPopupScale = DoScale(*panel, Vector3{0.5f, 0.5f, 0.5f}, 0.25f);
        _tweenPopupScale.SetEase(Ease::InSine);
    }
    platform::Widget* strip = top.Get();
    // Without a strip there is no slide to carry the deactivation, so it happens here.
    if (!strip) {
        SetActive(false);
        return;
    }
    _tweenTopAlpha.Kill();
    _tweenTopAlpha = DoAlpha(*strip, 0.0f, 0.25f);
    _tweenTopAlpha.SetDelay(aDelay).SetEase(Ease::InSine);
    _tweenTopPosition.Kill();
    _tweenTopPosition = DoPosition(*strip, Vector3{0, TopOffY(), 0}, 0.5f);
    _tweenTopPosition.SetDelay(aDelay).SetEase(Ease::InCubic).OnComplete([self = platform::Handle<PanelScreenView>(this)] {
        if (PanelScreenView* view = self.Get()) view->SetActive(false);
    });
}

void PanelScreenView::ShowButton(UIButtonTrigger* aButton, bool aValue, platform::TweenHandle& aTween) {
    if (!aButton) return;
    // The caller keeps the handle between calls, so showing a button replaces a fade out that is
    // still running on it.
    aTween.Kill();
    if (aValue) {
        aButton->SetActive(true);
        aTween = DoAlpha(*aButton, 0.0f, 1.0f, 0.25f);
        aTween.SetEase(Ease::OutSine);
        return;
    }
    aTween = DoAlpha(*aButton, 0.0f, 0.25f);
    aTween.SetEase(Ease::InSine).OnComplete([button = platform::Handle<UIButtonTrigger>(aButton)] {
        if (UIButtonTrigger* b = button.Get()) b->SetActive(false);
    });
}

} // namespace Corvane
