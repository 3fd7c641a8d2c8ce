#pragma once
// One row of the board: flag, name, place, and the up or down arrow of the player's own row.
#include "platform/scene/handle.h"
#include "platform/tween/tween.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/leaderboard/flag_view.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

class LeadboardRow : public UIElement {
public:
    // Authored.
    platform::Handle<FlagView> sprFlag;
    platform::Handle<platform::Label> lblName;
    platform::Handle<platform::Label> lblPlace;
    platform::Handle<platform::Sprite> sprUp;
    platform::Handle<platform::Sprite> sprDown;
    platform::Handle<platform::Sprite> highlight;  // shown on the player's row only

    double Time() const { return _time; }
    void Time(double aTime) { _time = aTime; }
    float Position() const { return _position; }
    void Position(float aY) { _position = aY; }
    int Index() const { return _index; }
    void Index(int aIndex) { _index = aIndex; }
    bool IsUsed() const { return _isUsed; }
    void IsUsed(bool aUsed);

    void SetScroll(float aY);
    void HideIndicators();
    void ShowUpIndicator(bool aValue);
    void ShowDownIndicator(bool aValue);

private:
    void Indicator(platform::Sprite* aSprite, bool aValue, platform::TweenHandle& aTween);

    double _time = 0.0;
    float _position = 0.0f;
    int _index = -1;
    bool _isUsed = false;
    platform::TweenHandle _tweenUp;
    platform::TweenHandle _tweenDown;
};

} // namespace Corvane
