#pragma once
// One text over a world point: pops in, drifts upwards, and fades out when its time is up.
#include <string>

#include "platform/math/vector3.h"
#include "platform/scene/handle.h"
#include "platform/tween/tween.h"
#include "platform/ui/label.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

enum class LabelKind { Default = 0, Coin = 1 };

class FlyingLabel : public UIElement {
public:
    // Authored.
    std::string kind = "Default";
    float initialLifeTime = 1.0f;
    float flyingSpeed = 10.0f;
    std::string prefix;
    std::string postfix;

    int Value() const { return _value; }
    void Value(int aValue);
    std::string Caption() const;
    void Caption(const std::string& aText);

    float LifeTime() const { return _lifeTime; }
    bool IsVisible() const { return _isVisible; }
    bool IsFree() const { return _isFree; }
    platform::Vector3 WorldPosition() const { return _worldPosition; }
    void WorldPosition(platform::Vector3 aPosition) { _worldPosition = aPosition; }

    // Visible and not free for a full lifetime, fading and popping in again.
    void ShowLabel();
    // Free at once; hidden when the fade has run.
    void HideLabel();
    // One frame: drift up and count the lifetime down.
    void Tick(float aDeltaTime);

protected:
    void OnCreated() override;

private:
    platform::Label* TextLabel();

    int _value = 0;
    float _lifeTime = 0.0f;
    bool _isVisible = false;
    bool _isFree = true;
    platform::Vector3 _worldPosition;
    platform::TweenHandle _tweenAlpha;
    platform::TweenHandle _tweenScale;
};

} // namespace Corvane
