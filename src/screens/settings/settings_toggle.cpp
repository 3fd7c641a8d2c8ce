/*
 * Draws a switch for the value its owner hands in. A tap raises EventChange and leaves _value
 * alone; the owner answers through SetValue or SetValueAnimated, and both end in Redraw, which
 * finds the look for the value and applies it.
 */
#include "screens/settings/settings_toggle.h"

#include "platform/scene/transform.h"
#include "screens/toolkit/tween_extensions.h"

namespace Corvane {

using platform::Ease;
using platform::Vector3;

void SettingsToggle::OnCreated() {
    Initialize();
    _trigger = Object().Get<UIButtonTrigger>();
    if (UIButtonTrigger* trigger = _trigger.Get()) trigger->EventClick.Add(this, &SettingsToggle::Clicked);
}

// The first entry for the state wins. With none, the knob sits at x 0, the background is fully
// transparent and the icon name is empty.
SettingsToggle::StateItem SettingsToggle::ItemFor(bool aValue) const {
    const State wanted = aValue ? State::On : State::Off;
    for (const StateItem& item : states)
        if (item.state == wanted) return item;
    return StateItem{wanted, 0.0f, 0.0f, {}};
}

void SettingsToggle::Redraw(bool aValue, bool aAnimate) {
    _value = aValue;
    const StateItem item = ItemFor(aValue);
    if (platform::Sprite* icon = sprIcon.Get()) icon->spriteName = item.iconSpriteName;
    const Vector3 knob{item.togglePosition, kKnobY, 0};
    // Both tweens stop even for an instant redraw; a slide still running would move the knob away
    // from the place set below.
    _tweenBackgroundAlpha.Kill();
    _tweenTogglePosition.Kill();
    if (!aAnimate) {
        if (platform::Sprite* back = sprBackground.Get()) back->SetAlpha(item.backgroundAlpha);
        if (platform::Sprite* toggle = sprToggle.Get()) toggle->GetTransform().SetLocalPosition(knob);
        return;
    }
    if (platform::Sprite* back = sprBackground.Get()) _tweenBackgroundAlpha = DoAlpha(*back, item.backgroundAlpha, kSlideTime);
    if (platform::Sprite* toggle = sprToggle.Get()) {
        _tweenTogglePosition = DoPosition(*toggle, knob, kSlideTime);
        _tweenTogglePosition.SetEase(Ease::OutSine);
    }
}

} // namespace Corvane
