#pragma once
// The coin counter: counts smoothly towards its value and slides in from above.
#include "platform/scene/handle.h"
#include "platform/tween/tween.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

class CashBar : public UIElement {
public:
    static constexpr float kSlideHeight = 60.0f;
    static constexpr float kSlideTime = 0.25f;

    // Authored.
    platform::Handle<platform::Widget> container;
    platform::Handle<platform::Label> label;
    float animateSpeed = 4.0f;  // share of the remaining distance per second

    float Value() const { return _currentValue; }
    // Counts towards it; a value within 0.00001 of the target changes nothing.
    void SetValue(float aValue);
    // At once, without counting.
    void SetValue(int aValue);
    float DisplayValue() const { return _displayValue; }

    void Show(bool aValue);

protected:
    void OnFrame() override;

private:
    void WriteLabel();

    float _currentValue = 0.0f;
    float _displayValue = 0.0f;
    bool _isAnimate = false;
    platform::TweenHandle _tweenPosition;
    platform::TweenHandle _tweenAlpha;
};

// Slides a HUD widget's container in from (0, 60, 0) or out to it; shared by the counter and
// the progress bar.
void SlideContainer(UIElement& aOwner, platform::Widget* aContainer, bool aShow, platform::TweenHandle& aPosition,
                    platform::TweenHandle& aAlpha);

} // namespace Corvane
