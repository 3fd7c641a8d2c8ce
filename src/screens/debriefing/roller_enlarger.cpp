/*
 * Swings a pointer between two angles and reads off the factor it stands on. The phase _t runs
 * between 0 and 1, the curve shapes it, and Angle turns the result into degrees for both the
 * pivot's rotation and GetFactor.
 */
#include "screens/debriefing/roller_enlarger.h"
#include "platform/scene/transform.h"

#include <algorithm>
#include <cmath>

#include "framework/utils/kiv_angle.h"
#include "platform/math/quaternion.h"
#include "platform/scene/world.h"

namespace Corvane {

void RollerEnlarger::Animate(bool aValue) {
    // A repeated start leaves the current direction alone; a real change begins again on the
    // forward leg.
    if (aValue == _isAnimate) return;
    _isAnimate = aValue;
    _forward = true;
}

void RollerEnlarger::Reset() { SetPhase(0.5f); }

void RollerEnlarger::SetPhase(float aPhase) {
    _t = aPhase;
    UpdateAngle();
}

void RollerEnlarger::OnFrame() {
    if (!_isAnimate) return;
    // Two alternating legs: forward to 1, then back to 0.
    const float step = animationSpeed * GetWorld()->GetTime().DeltaTime();
    UpdateAngle();
    if (_forward) {
        _t = std::min(1.0f, _t + step);
        if (_t >= 1.0f) _forward = false;
    } else {
        _t = std::max(0.0f, _t - step);
        if (_t <= 0.0f) _forward = true;
    }
}

float RollerEnlarger::Angle() const { return Kivhold::Utils::KivAngle::LerpDeg(lowerAngle, upperAngle, curve.Evaluate(_t)); }

void RollerEnlarger::UpdateAngle() {
    if (platform::Transform* t = pivot.Get()) t->SetLocalRotation(platform::Quaternion::FromEuler({0, 0, Angle()}));
}

float RollerEnlarger::GetFactor() const {
    // Shifts the angle so that a negative lowerAngle becomes 0, where the first factor begins.
    // With a lowerAngle of -40 and lengths of 30 and 20, an angle of -5 becomes 35 and falls in
    // the second factor, which covers 30 to 50.
    const float a = Angle() + std::fabs(lowerAngle);
    float sum = 0.0f;
    for (const RollerFactor& factor : factors) {
        // Both ends count, so an angle exactly on a border takes the earlier factor. Past the last
        // one the result is 1.
        if (sum <= a && a <= sum + factor.length) return factor.coef;
        sum += factor.length;
    }
    return 1.0f;
}

void RollerEnlarger::SetValue(const std::string& aText) {
    if (platform::Label* label = lblValue.Get()) label->SetText(aText);
}

} // namespace Corvane
