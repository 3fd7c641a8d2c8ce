#pragma once
// A decorative coin that flies off towards the camera when a bubble touches it. It adds
// nothing to the player's coins.
#include "platform/math/vector3.h"
#include "platform/physics/components/listeners.h"
#include "platform/scene/component.h"

namespace Corvane {

class LevelCoin : public platform::Component, public platform::TriggerListener {
public:
    // Authored.
    float Impuls = 100.0f;
    float ForceTorque = 0.0f;
    platform::Vector3 up;
    bool Hide = true;

    // A bubble entered the coin's trigger volume (also callable from data).
    void BubbleEntered();
    void OnTriggerBegin(platform::Collider& other) override;

    bool IsFlying() const { return _isActive; }

protected:
    void OnFirstFrame() override;

private:
    bool _isActive = false;
};

} // namespace Corvane
