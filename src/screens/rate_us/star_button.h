#pragma once
// One star of the rate-us popup: a tap reports its index; selecting pops its star in, and
// unselecting shrinks it away.
#include "platform/flow/event.h"
#include "platform/scene/handle.h"
#include "platform/tween/tween.h"
#include "platform/ui/sprite.h"
#include "screens/toolkit/ui_button_trigger.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

class StarButton : public UIElement {
public:
    static constexpr float kPopTime = 0.25f;

    platform::Event<int> EventClick;

    // Authored.
    platform::Handle<platform::Sprite> sprBackground;
    platform::Handle<platform::Sprite> sprStar;

    int Index = 0;
    bool IsSelected() const { return _isSelected; }

    void SetActivity(bool aActivity);
    // Unselected at once, without animation.
    void Reset();

protected:
    void OnCreated() override;

private:
    void Clicked() { EventClick.Raise(Index); }

    platform::Handle<UIButtonTrigger> _trigger;
    platform::TweenHandle _tweenAlpha;
    platform::TweenHandle _tweenScale;
    bool _isSelected = false;
};

} // namespace Corvane
