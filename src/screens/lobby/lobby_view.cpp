/*
 * Places and animates the lobby's two edge strips and its fade. Creation puts the strips at rest
 * and asks for the same placement on each resize. Show connects the settings button, activates the
 * view, then slides the strips in while the view fades in; Hide disconnects the button at once and
 * runs the way back. The view is switched off only when the fade-out ends, so Show must stop a
 * fade that is still running.
 */
#include "screens/lobby/lobby_view.h"
#include "platform/scene/transform.h"

#include "framework/inject/kiv_inject.h"
#include "monetisation/publisher/stellox_localization.h"
#include "screens/toolkit/tween_extensions.h"

namespace Corvane {

using platform::Ease;
using platform::Vector3;

void LobbyView::OnCreated() {
    Initialize();
    Kivhold::Inject::KivInject::InjectMono(this);
    // The callback holds a handle and looks the view up on each resize, so a view that is gone by
    // then is skipped.
    if (ResizeScreenHandler) ResizeScreenHandler->OnResizeEvent([self = platform::Handle<LobbyView>(this)](platform::Vector2, float) {
        if (LobbyView* view = self.Get()) view->UpdateVisual();
    });
    UpdateVisual();
}

// Half of the view's height, the distance from its centre to either edge: 1280 gives 640. Without
// a widget it is 0.
float LobbyView::HalfHeight() {
    platform::Widget* widget = Widget();
    return widget ? static_cast<float>(widget->Height()) * 0.5f : 0.0f;
}

void LobbyView::UpdateVisual() {
    const float h = HalfHeight();
    // Rest places overhang the screen a little. With h = 640 and a strip 200 high, the bottom
    // strip's centre goes to -640 + 100 - 20 = -560, and the top one's to 640 - 100 + 10 = 550.
    // Show's slides must end on the same offsets, or the next resize would make the strips jump.
    if (platform::Widget* strip = bottom.Get())
        strip->GetTransform().SetLocalPosition({0, -h + strip->Height() * 0.5f - 20.0f, 0});
    if (platform::Widget* strip = top.Get()) strip->GetTransform().SetLocalPosition({0, h - strip->Height() * 0.5f + 10.0f, 0});
}

void LobbyView::SetCurrentLevel(int aLevel) {
    _currentLevel = aLevel;
    // The publisher's document says it in the player's language; without one it is English.
    const std::string number = std::to_string(aLevel);
    const std::string localized = StelloxLocalization::GetLocalizedText("level", {number});
    if (platform::Label* label = lblLevel.Get()) label->SetText(localized.empty() ? "Level " + number : localized);
}

LobbyView& LobbyView::Show() {
    // The flag keeps a second Show from adding the click handler twice, which would raise
    // EventSettings twice for one tap.
    if (!_isHasHandlers) {
        if (UIButtonTrigger* button = btnSettings.Get()) button->EventClick.Add(this, &LobbyView::SettingsClicked);
        _isHasHandlers = true;
    }
    SetActive(true);
    const float h = HalfHeight();
    if (platform::Widget* strip = bottom.Get()) {
        _tweenBottom.Kill();
        const float half = strip->Height() * 0.5f;
        _tweenBottom = DoPosition(*strip, Vector3{0, -h - half, 0}, Vector3{0, -h + half - 20.0f, 0}, kSlideTime);
        _tweenBottom.SetEase(Ease::OutCubic);
    }
    if (platform::Widget* strip = top.Get()) {
        _tweenTop.Kill();
        const float half = strip->Height() * 0.5f;
        _tweenTop = DoPosition(*strip, Vector3{0, h + half, 0}, Vector3{0, h - half + 10.0f, 0}, kSlideTime);
        _tweenTop.SetEase(Ease::OutCubic);
    }
    if (platform::Widget* widget = Widget()) {
        // A Hide still fading would otherwise reach its completion and switch off the view just
        // shown.
        _tweenAlpha.Kill();
        _tweenAlpha = DoAlpha(*widget, 0.0f, 1.0f, kSlideTime);
        _tweenAlpha.SetEase(Ease::OutSine);
    }
    return *this;
}

LobbyView& LobbyView::Hide() {
    if (_isHasHandlers) {
        if (UIButtonTrigger* button = btnSettings.Get()) button->EventClick.Remove(this, &LobbyView::SettingsClicked);
        _isHasHandlers = false;
    }
    const float h = HalfHeight();
    if (platform::Widget* strip = bottom.Get()) {
        _tweenBottom.Kill();
        _tweenBottom = DoPosition(*strip, Vector3{0, -h - strip->Height() * 0.5f, 0}, kSlideTime);
        _tweenBottom.SetEase(Ease::OutCubic);
    }
    if (platform::Widget* strip = top.Get()) {
        _tweenTop.Kill();
        _tweenTop = DoPosition(*strip, Vector3{0, h + strip->Height() * 0.5f, 0}, kSlideTime);
        _tweenTop.SetEase(Ease::OutCubic);
    }
    if (platform::Widget* widget = Widget()) {
        _tweenAlpha.Kill();
        _tweenAlpha = DoAlpha(*widget, 0.0f, kSlideTime);
        // Deactivating waits for the fade, which lasts as long as the slides; done earlier, it
        // would cut them off.
        _tweenAlpha.SetEase(Ease::OutCubic).OnComplete([self = platform::Handle<LobbyView>(this)] {
            if (LobbyView* view = self.Get()) view->SetActive(false);
        });
    }
    return *this;
}

} // namespace Corvane
