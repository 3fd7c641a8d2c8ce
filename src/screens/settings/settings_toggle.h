#pragma once
// One switch of the settings: a tap reports the change and the owner decides the new value.
// Each value has its look: the knob's place, the background's alpha and the icon.
#include <string>
#include <vector>

#include "platform/flow/event.h"
#include "platform/scene/handle.h"
#include "platform/tween/tween.h"
#include "platform/ui/sprite.h"
#include "screens/toolkit/ui_button_trigger.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

class SettingsToggle;
using SettingsToggleDelegate = platform::Event<SettingsToggle*>;

class SettingsToggle : public UIElement {
public:
    static constexpr float kSlideTime = 0.25f;
    static constexpr float kKnobY = -2.0f;

    enum class State { On = 0, Off = 1 };
    struct StateItem {
        State state = State::On;
        float togglePosition = 0.0f;  // the knob's local x
        float backgroundAlpha = 0.0f;
        std::string iconSpriteName;
    };

    SettingsToggleDelegate EventChange;

    // Authored.
    platform::Handle<platform::Sprite> sprBackground;
    platform::Handle<platform::Sprite> sprIcon;
    platform::Handle<platform::Sprite> sprToggle;
    std::vector<StateItem> states;

    bool Value() const { return _value; }
    // Redraws at once.
    void SetValue(bool aValue) { Redraw(aValue, false); }
    // Slides to the new look.
    void SetValueAnimated(bool aValue) { Redraw(aValue, true); }

protected:
    void OnCreated() override;

private:
    void Clicked() { EventChange.Raise(this); }
    void Redraw(bool aValue, bool aAnimate);
    StateItem ItemFor(bool aValue) const;

    platform::Handle<UIButtonTrigger> _trigger;
    bool _value = false;
    platform::TweenHandle _tweenBackgroundAlpha;
    platform::TweenHandle _tweenTogglePosition;
};

} // namespace Corvane
