/*
 * Turns presses and drags on a hit area into a knob offset and a direction, and moves the whole
 * stick between the finger and its rest place. Init wires the hit area's events to OnPress and
 * OnDrag. A drag adds up in _deltaPos, which gives _dist and _angle for the knob and _axis for
 * readers. Release clears the touch and the axis but leaves _dist and _angle, which Tick then uses
 * to glide the knob home. Most methods that change the resting state go through ToRestPlace, which
 * does nothing until Init has run.
 */
#include "screens/touch_stick/touch_stick_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/inject/kiv_inject.h"
#include "framework/tasks/kiv_delayed.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/storage/screen.h"
#include "platform/ui/ui_pointer.h"
#include "platform/ui/ui_root.h"
#include "screens/toolkit/tween_extensions.h"

namespace Corvane {

namespace {

// At least 1, because the pixel sizes are used as divisors.
float PixelWidth() { return static_cast<float>(std::max(1, platform::Screen::Width())); }
float PixelHeight() { return static_cast<float>(std::max(1, platform::Screen::Height())); }

} // namespace

// The fallbacks are the handler's own reference size, used when none was injected.
float TouchStickView::W() const { return ResizeScreenHandler ? ResizeScreenHandler->Width() : 828.0f; }
float TouchStickView::H() const { return ResizeScreenHandler ? ResizeScreenHandler->Height() : 1792.0f; }

// Degrees from -180 to 180, taken from _axis and not from _angle, so it reads 0 once the stick is
// free even while the knob still glides.
float TouchStickView::Angle() const { return std::atan2(_axis.y, _axis.x) * 180.0f / std::numbers::pi_v<float>; }

platform::Vector3 TouchStickView::KnobPosition() const {
    const platform::Sprite* knob = sprStick.Get();
    return knob ? knob->GetTransform().LocalPosition() : platform::Vector3{};
}

void TouchStickView::OnFirstFrame() { Init(); }

// Reached from both the first frame and Show, whichever comes first; the flag makes the second
// call do nothing.
void TouchStickView::Init() {
    if (_isInit) return;
    Initialize();
    Kivhold::Inject::KivInject::Inject(this);
    // Set before the end of Init because Reset and ToRestPlace return early without it.
    _isInit = true;
    platform::Handle<TouchStickView> self(this);
    if (ResizeScreenHandler)
        _resize = ResizeScreenHandler->OnResizeEvent([self](platform::Vector2, float) {
            // ToRestPlace would end a touch in progress, so a held stick stays under the finger on
            // a resize.
            if (TouchStickView* view = self.Get(); view && !view->_isTouched) view->ToRestPlace();
        });
    if (platform::UiHitArea* area = touchArea.Get()) {
        if (platform::World* world = GetWorld())
            if (platform::UiRoot* root = world->FindFirst<platform::UiRoot>())
                if (platform::Widget* widget = area->GetWidget()) widget->SetAnchor(&root->Object(), 0, 0, 0, 0);
        _pressed = area->pressed.Add(Life(), [self](bool aDown) {
            TouchStickView* view = self.Get();
            platform::Input* input = platform::Input::CurrentOrNull();
            if (!view || !input) return;
            const int id = platform::UiPointer::CurrentId();
            // The pointer's position serves when no touch has this id; a matching touch replaces
            // it.
            platform::Vector2 pixel = input->PointerPosition();
            for (const platform::Touch& touch : input->Touches())
                if (touch.id == id) pixel = touch.position;
            view->OnPress(aDown, id, pixel);
        });
        _dragged = area->dragged.Add(Life(), [self](platform::Vector2 aDelta) {
            if (TouchStickView* view = self.Get()) view->OnDrag(aDelta, platform::UiPointer::CurrentId());
        });
    }
    if (platform::Sprite* knob = sprStick.Get()) knob->SetAlpha(maxAlpha);
    if (platform::Sprite* ring = sprBackground.Get()) ring->SetAlpha(maxAlpha);
    UpdateTouchArea();
    Reset();
    ToRestPlace();
}

void TouchStickView::StickOffset(float aValue) {
    _stickOffset = aValue;
    ToRestPlace();
}

// The offset is a share of the view's height from its bottom edge: 0.2 at a height of 1792 gives
// (0.2 - 0.5) * 1792 = -537.6 from the centre. It also clears the axis and the touch, but not
// _dist, so the knob can still glide.
void TouchStickView::ToRestPlace() {
    if (!_isInit) return;
    _tweenPosition.Kill();
    if (platform::Widget* widget = Widget()) {
        _tweenPosition = DoPosition(*widget, {0.0f, (_stickOffset - 0.5f) * H(), 0.0f}, 0.25f);
        _tweenPosition.SetEase(platform::Ease::OutCubic);
    }
    _axis = {};
    _isTouched = false;
}

void TouchStickView::OnPress(bool aDown, int aPointerId, platform::Vector2 aPixel) {
    if (!aDown) {
        // Another finger lifting must not end the touch that holds the stick.
        if (_isTouched && aPointerId == _currentTouchID) Release();
        return;
    }
    if (!_isEnabled || !ResizeScreenHandler || _isTouched) return;
    _tweenTotalAlpha.Kill();
    // A running return to rest would pull the stick away from the finger.
    _tweenPosition.Kill();
    // The whole stick jumps under the finger; the knob starts at its centre.
    GetTransform().SetLocalPosition({aPixel.x / PixelWidth() * W() - W() / 2.0f, aPixel.y / PixelHeight() * H() - H() / 2.0f, 0.0f});
    // The touch state is stored before the event and the callback, so listeners that ask IsTouched
    // get true.
    _isTouched = true;
    _currentTouchID = aPointerId;
    _deltaPos = {};
    Over();
    EventTouch.Raise();
    _touchCallback.Invoke();
}

void TouchStickView::OnDrag(platform::Vector2 aDeltaPixels, int aPointerId) {
    if (!_isEnabled || !_isTouched || aPointerId != _currentTouchID) return;
    const float factor = W() / PixelWidth();
    // The sum is not clamped, so a finger that went past the radius has to come back inside it
    // before the knob moves inward. With W() 828 on a 1656 pixel wide screen the factor is 0.5: a
    // drag of (180, 240) gives (90, 120), length 150, cut to a radius of 120, and an axis of (0.6,
    // 0.8).
    _deltaPos = _deltaPos + aDeltaPixels * factor;
    _dist = std::min(std::hypot(_deltaPos.x, _deltaPos.y), radius);
    _angle = std::atan2(_deltaPos.y, _deltaPos.x);
    PlaceKnob();
    const float share = radius > 0.0f ? _dist / radius : 0.0f;
    _axis = {std::cos(_angle) * share, std::sin(_angle) * share};
}

void TouchStickView::PlaceKnob() {
    if (platform::Sprite* knob = sprStick.Get())
        knob->GetTransform().SetLocalPosition({std::cos(_angle) * _dist, std::sin(_angle) * _dist, 0.0f});
}

void TouchStickView::Release() {
    _isTouched = false;
    ToRestPlace();
    Out();
    // Raised after the state is cleared, so listeners read a free stick with a zero direction.
    EventRelease.Raise();
    _releaseCallback.Invoke();
}

// Over and Out skip a hidden or disabled stick, so a touch change cannot fade it back in.
void TouchStickView::Over() {
    if (!_isVisible || !_isEnabled) return;
    if (platform::Widget* widget = Widget()) {
        _tweenTotalAlpha.Kill();
        _tweenTotalAlpha = DoAlpha(*widget, 0.75f, 0.25f);
        _tweenTotalAlpha.SetEase(platform::Ease::OutCubic);
    }
}

void TouchStickView::Out() {
    if (!_isVisible || !_isEnabled) return;
    if (platform::Widget* widget = Widget()) {
        _tweenTotalAlpha.Kill();
        _tweenTotalAlpha = DoAlpha(*widget, 0.1f, 0.5f);
        _tweenTotalAlpha.SetEase(platform::Ease::InCubic);
    }
}

void TouchStickView::OnFrame() {
    if (platform::World* world = GetWorld()) Tick(world->GetTime().DeltaTime());
}

void TouchStickView::Tick(float aDeltaTime) {
    if (_isTouched) return;
    // Takes off a share of what is left, so the glide slows near the centre: 120 with a step of
    // 0.05 s loses a fifth and becomes 96. _angle stays, which keeps the knob on its last
    // direction.
    _dist = _dist + (0.0f - _dist) * (aDeltaTime * 4.0f);
    PlaceKnob();
}

void TouchStickView::UpdateTouchArea() {
    // The area covers the screen: it must not take taps from the levels that have no stick.
    if (platform::UiHitArea* area = touchArea.Get()) area->Object().SetActive(_isVisible && _isEnabled);
}

void TouchStickView::Show() {
    Init();
    if (_isVisible) return;
    _isVisible = true;
    UpdateTouchArea();
    ToRestPlace();
    platform::Handle<TouchStickView> self(this);
    // The view may be gone when the wait ends, so the handle is looked up again inside the call.
    Kivhold::Core::KivDelayed::Call(0.2f, [self] {
        TouchStickView* view = self.Get();
        platform::Widget* widget = view ? view->Widget() : nullptr;
        if (!widget) return;
        view->_tweenTotalAlpha.Kill();
        view->_tweenTotalAlpha = DoAlpha(*widget, 1.0f, 0.1f);
        view->_tweenTotalAlpha.SetEase(platform::Ease::OutCubic);
    });
}

void TouchStickView::Hide() {
    if (!_isVisible) return;
    // Cleared first: UpdateTouchArea reads it to switch the area off, and Out, called by Release,
    // then leaves the alpha to the fade below.
    _isVisible = false;
    UpdateTouchArea();
    Release();
    if (platform::Widget* widget = Widget()) {
        _tweenTotalAlpha.Kill();
        _tweenTotalAlpha = DoAlpha(*widget, 0.0f, 0.1f);
        _tweenTotalAlpha.SetEase(platform::Ease::InCubic);
    }
}

// Fades the two sprites and leaves _isVisible and the touch area alone, so a stick made invisible
// here still takes input.
void TouchStickView::SetVisible(bool aVisible) {
    const float alpha = aVisible ? maxAlpha : 0.0f;
    if (platform::Sprite* ring = sprBackground.Get()) {
        _tweenBackground.Kill();
        _tweenBackground = DoAlpha(*ring, alpha, 0.1f);
    }
    if (platform::Sprite* knob = sprStick.Get()) {
        _tweenStick.Kill();
        _tweenStick = DoAlpha(*knob, alpha, 0.1f);
    }
}

void TouchStickView::SetEnable(bool aEnable) {
    _isEnabled = aEnable;
    UpdateTouchArea();
    if (!aEnable) Reset();
}

void TouchStickView::Reset() {
    if (!_isInit) return;
    _origPosition = {};
    // Zero before PlaceKnob, so the knob snaps to the centre instead of gliding.
    _dist = 0.0f;
    PlaceKnob();
    _isTouched = false;
    _stickPosition = {};
    ToRestPlace();
}

void TouchStickView::UpdateValue(platform::Vector3 aValue) {
    if (radius <= 0.0f) return;
    // The offset from _origPosition in radii, not clamped: with the origin at zero and a radius of
    // 120, (60, -120) gives (0.5, -1).
    _stickPosition = {-(_origPosition.x - aValue.x) / radius, -(_origPosition.y - aValue.y) / radius};
}

} // namespace Corvane
