#pragma once
// An on-screen analogue stick. At rest it sits at a height near the bottom; a press jumps the
// stick under the finger, dragging moves the knob within `radius` and gives a direction, an
// angle and a force; a release lets the knob glide back and the stick return to rest. Only the
// finger (or mouse) that pressed moves and releases it.
#include <memory>
#include <tuple>

#include "framework/inject/inject_attribute.h"
#include "platform/flow/event.h"
#include "platform/flow/one_shot.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/hit_area.h"
#include "platform/ui/sprite.h"
#include "screens/toolkit/resize_screen_handler.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

using TouchStickViewDelegate = platform::Event<>;

class TouchStickView : public UIElement {
public:
    TouchStickViewDelegate EventTouch;
    TouchStickViewDelegate EventRelease;

    // Authored.
    platform::Handle<platform::Widget> container;
    platform::Handle<platform::Sprite> sprStick;
    platform::Handle<platform::Sprite> sprBackground;
    // Where presses are caught: stretched over the UI root when the view starts.
    platform::Handle<platform::UiHitArea> touchArea;
    float maxAlpha = 0.4f;
    float radius = 120.0f;

    std::shared_ptr<Corvane::ResizeScreenHandler> ResizeScreenHandler;
    static auto InjectMembers() {
        return std::tuple{Kivhold::Inject::Injected(&TouchStickView::ResizeScreenHandler)};
    }

    platform::Vector2 Direction() const { return _axis; }
    float Angle() const;
    float Distance() const { return radius > 0.0f ? _dist / radius : 0.0f; }
    bool IsTouched() const { return _isTouched; }
    bool IsVisible() const { return _isVisible; }
    bool IsEnabled() const { return _isEnabled; }
    float StickOffset() const { return _stickOffset; }
    void StickOffset(float aValue);
    platform::Vector2 StickPosition() const { return _stickPosition; }
    platform::Vector3 KnobPosition() const;

    void Show();
    void Hide();
    void Reset();
    void SetEnable(bool aEnable);
    void SetVisible(bool aVisible);
    void OnTouch(std::function<void()> aCallback) { _touchCallback.Set(std::move(aCallback)); }
    void OnRelease(std::function<void()> aCallback) { _releaseCallback.Set(std::move(aCallback)); }

    // The pointer callbacks: a press (true) or release (false) by pointer aPointerId at a pixel,
    // and a drag by pixels.
    void OnPress(bool aDown, int aPointerId, platform::Vector2 aPixel);
    void OnDrag(platform::Vector2 aDeltaPixels, int aPointerId);
    void Over();
    void Out();
    void UpdateValue(platform::Vector3 aValue);
    // The knob gliding back while the stick is free.
    void Tick(float aDeltaTime);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Init();
    void UpdateTouchArea();
    void ToRestPlace();
    void Release();
    void PlaceKnob();
    float W() const;
    float H() const;

    platform::OneShot<> _touchCallback;
    platform::OneShot<> _releaseCallback;
    platform::Vector3 _origPosition;
    platform::Vector2 _stickPosition;
    float _dist = 0.0f;
    float _angle = 0.0f;  // radians, the knob's last direction
    platform::Vector2 _axis;
    bool _isTouched = false;
    bool _isVisible = false;
    bool _isEnabled = true;
    platform::Vector2 _deltaPos;
    int _currentTouchID = -100;
    bool _isInit = false;
    float _stickOffset = 0.2f;
    platform::TweenHandle _tweenTotalAlpha;
    platform::TweenHandle _tweenStick;
    platform::TweenHandle _tweenBackground;
    platform::TweenHandle _tweenPosition;
    platform::Subscription _resize;
    platform::Subscription _pressed;
    platform::Subscription _dragged;
};

} // namespace Corvane
