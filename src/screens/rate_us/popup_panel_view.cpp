/*
 * Moves a pop-up's three parts, the darkening, the panel and the top strip, in and out on
 * staggered tweens. Both directions take the strip's places from the same two helpers, which read
 * the current heights. Showing activates the view first; hiding leaves it active until the strip's
 * slide, the last tween to finish, is done. Each tween is killed before its successor starts, so a
 * quick change of direction leaves one in charge.
 */
#include "screens/rate_us/popup_panel_view.h"

#include "framework/inject/kiv_inject.h"
#include "platform/scene/transform.h"
#include "screens/toolkit/tween_extensions.h"

namespace Corvane {

using platform::Ease;
using platform::Vector3;

void PopupPanelView::OnCreated() {
    Initialize();
    Kivhold::Inject::KivInject::InjectMono(this);
    if (ResizeScreenHandler)
        ResizeScreenHandler->OnResizeEvent([self = platform::Handle<PopupPanelView>(this)](platform::Vector2, float) {
            if (PopupPanelView* view = self.Get()) view->UpdateVisual();
        });
    UpdateVisual();
}

// Rest height of the strip's centre: a view 1280 high and a strip 200 high give 640 - 100 + 10 =
// 550, so the strip overhangs the top edge by 10. Without a widget or strip it is 0.
float PopupPanelView::TopRestY() {
    const platform::Widget* widget = Widget();
    const platform::Widget* strip = top.Get();
    if (!widget || !strip) return 0.0f;
    return widget->Height() * 0.5f - strip->Height() * 0.5f + 10.0f;
}

// The strip's centre when it is just out of sight: 640 + 100 = 740 for the same sizes, its lower
// edge on the screen's top edge.
float PopupPanelView::TopOffY() {
    const platform::Widget* widget = Widget();
    const platform::Widget* strip = top.Get();
    if (!widget || !strip) return 0.0f;
    return widget->Height() * 0.5f + strip->Height() * 0.5f;
}

void PopupPanelView::UpdateVisual() {
    if (platform::Widget* strip = top.Get()) strip->GetTransform().SetLocalPosition({0, TopRestY(), 0});
}

void PopupPanelView::ShowPanel() {
    SetActive(true);
    if (platform::Sprite* back = background.Get()) {
        _tweenBgAlpha.Kill();
        _tweenBgAlpha = DoAlpha(*back, 0.0f, kBackgroundAlpha, 0.25f);
        _tweenBgAlpha.SetEase(Ease::OutSine);
    }
    if (platform::Widget* panel = popup.Get()) {
        // The panel waits out the darkening's 0.25 s, then fades in and grows from half size,
        // ending at 0.5 s; OutBack takes it briefly past full size.
        _tweenPopupAlpha.Kill();
        _tweenPopupAlpha = DoAlpha(*panel, 0.0f, 1.0f, 0.25f);
        _tweenPopupAlpha.SetDelay(0.25f).SetEase(Ease::OutSine);
        _tweenPopupScale.Kill();
        _tweenPopupScale = DoScale(*panel, Vector3{0.5f, 0.5f, 0.5f}, Vector3{1, 1, 1}, 0.25f);
        _tweenPopupScale.SetDelay(0.25f).SetEase(Ease::OutBack);
    }
    if (platform::Widget* strip = top.Get()) {
        _tweenTopAlpha.Kill();
        _tweenTopAlpha = DoAlpha(*strip, 0.0f, 1.0f, 0.5f);
        _tweenTopAlpha.SetDelay(0.25f).SetEase(Ease::OutSine);
        // Also stops a hide still sliding out, whose completion would switch the view off again.
        _tweenTopPosition.Kill();
        _tweenTopPosition = DoPosition(*strip, Vector3{0, TopOffY(), 0}, Vector3{0, TopRestY(), 0}, 0.5f);
        _tweenTopPosition.SetEase(Ease::OutCubic);
    }
}

void PopupPanelView::HidePanel() {
    if (platform::Sprite* back = background.Get()) {
        _tweenBgAlpha.Kill();
        _tweenBgAlpha = DoAlpha(*back, 0.0f, 0.25f);
        _tweenBgAlpha.SetDelay(0.1f).SetEase(Ease::InSine);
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
    // With no strip there is no slide to wait for, so the view goes off at once, without the fades
    // being seen.
    if (!strip) {
        SetActive(false);
        return;
    }
    _tweenTopAlpha.Kill();
    _tweenTopAlpha = DoAlpha(*strip, 0.0f, 0.25f);
    _tweenTopAlpha.SetDelay(0.1f).SetEase(Ease::InSine);
    _tweenTopPosition.Kill();
    _tweenTopPosition = DoPosition(*strip, Vector3{0, TopOffY(), 0}, 0.5f);
    // Ends at 0.1 + 0.5 = 0.6 s, after the other fades (0.35 s at the latest), so deactivating
    // here cuts none of them short.
    _tweenTopPosition.SetDelay(0.1f).SetEase(Ease::InCubic).OnComplete([self = platform::Handle<PopupPanelView>(this)] {
        if (PopupPanelView* view = self.Get()) view->SetActive(false);
    });
}

} // namespace Corvane
