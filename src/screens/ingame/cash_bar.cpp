/*
 * Slides a container in and out and keeps a cash label that either jumps to a value or counts
 * towards it. SetValue picks the mode through its argument type, and OnFrame moves the displayed
 * value until it meets the target.
 */
#include "screens/ingame/cash_bar.h"
#include "platform/scene/transform.h"

#include <algorithm>
#include <cmath>

#include "platform/base/culture.h"
#include "platform/base/number_text.h"
#include "platform/scene/world.h"
#include "screens/toolkit/tween_extensions.h"

namespace Corvane {

using platform::Ease;

void SlideContainer(UIElement& aOwner, platform::Widget* aContainer, bool aShow, platform::TweenHandle& aPosition,
                    platform::TweenHandle& aAlpha) {
    // Both tweens end first, so a hide still under way does not work against a new show.
    aPosition.Kill();
    aAlpha.Kill();
    if (aShow) aOwner.SetActive(true);
    // With nothing to slide, the owner is switched on or off at once.
    if (!aContainer) {
        if (!aShow) aOwner.SetActive(false);
        return;
    }
    if (aShow) {
        aPosition = DoPosition(*aContainer, {0, CashBar::kSlideHeight, 0}, {0, 0, 0}, CashBar::kSlideTime);
        aPosition.SetEase(Ease::OutSine);
        aAlpha = DoAlpha(*aContainer, 0.0f, 1.0f, CashBar::kSlideTime);
        aAlpha.SetEase(Ease::OutSine);
        return;
    }
    aPosition = DoPosition(*aContainer, {0, CashBar::kSlideHeight, 0}, CashBar::kSlideTime);
    aPosition.SetEase(Ease::InSine);
    aAlpha = DoAlpha(*aContainer, 0.0f, CashBar::kSlideTime);
    // The owner stays active until the fade ends, or the slide would not be seen. The handle
    // covers an owner that is gone by then.
    aAlpha.SetEase(Ease::InSine).OnComplete([self = platform::Handle<UIElement>(&aOwner)] {
        if (UIElement* owner = self.Get()) owner->SetActive(false);
    });
}

// SetValue(5.0f) counts towards 5, while SetValue(5) picks the int overload and jumps there.
void CashBar::SetValue(float aValue) {
    if (std::fabs(aValue - _currentValue) <= 0.00001f) return;
    _currentValue = aValue;
    _isAnimate = true;
}

void CashBar::SetValue(int aValue) {
    _currentValue = static_cast<float>(aValue);
    _displayValue = _currentValue;
    _isAnimate = false;
    WriteLabel();
}

void CashBar::OnFrame() {
    if (!_isAnimate) return;
    // Capped at 1 so a long frame cannot overshoot. With t = 0.16, a count from 0 to 100 shows 16,
    // then 29.44.
    const float t = std::clamp(animateSpeed * GetWorld()->GetTime().DeltaTime(), 0.0f, 1.0f);
    _displayValue += (_currentValue - _displayValue) * t;
    // Each step covers only a part of the gap, so the last half unit is closed by a snap: 99.6
    // becomes 100 and the animation stops.
    if (std::fabs(_displayValue - _currentValue) < 0.5f) {
        _displayValue = _currentValue;
        _isAnimate = false;
    }
    WriteLabel();
}

void CashBar::WriteLabel() {
    if (platform::Label* text = label.Get())
        text->SetText(platform::FormatCustom(_displayValue, "0", platform::CurrentCulture()));
}

void CashBar::Show(bool aValue) { SlideContainer(*this, container.Get(), aValue, _tweenPosition, _tweenAlpha); }

} // namespace Corvane
