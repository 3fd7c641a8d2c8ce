#pragma once
// The multiplier roller: a pointer swinging over a scale of factors. The factor it points at
// multiplies the reward when the player claims.
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/transform.h"
#include "platform/tween/curve.h"
#include "platform/ui/label.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

struct RollerFactor {
    float length = 0.0f;  // degrees of the swing this factor covers
    float coef = 1.0f;
};

class RollerEnlarger : public UIElement {
public:
    // Authored.
    platform::Handle<platform::Transform> pivot;
    platform::Handle<platform::Label> lblValue;
    platform::Curve curve;
    std::vector<RollerFactor> factors;
    float lowerAngle = -40.0f;
    float upperAngle = 40.0f;
    float animationSpeed = 4.0f;  // phase units per second

    // Swings there and back until stopped; the phase stays where it is when stopped.
    void Animate(bool aValue);
    bool IsAnimate() const { return _isAnimate; }
    // To the middle of the swing.
    void Reset();
    float GetFactor() const;
    void SetValue(const std::string& aText);

    float Phase() const { return _t; }
    void SetPhase(float aPhase);

protected:
    void OnFrame() override;

private:
    float Angle() const;
    void UpdateAngle();

    float _t = 0.5f;
    bool _forward = true;
    bool _isAnimate = false;
};

} // namespace Corvane
