#pragma once
// A hidden trigger volume that moves the main camera up or down once enough balls have poured
// into it in one burst (no gap between two balls longer than MinTimeBetween).
#include "platform/flow/event.h"
#include "platform/physics/components/listeners.h"
#include "platform/scene/component.h"

namespace Corvane {

class MoveCameraTrigger : public platform::Component, public platform::TriggerListener {
public:
    platform::Event<> EventTriggered;

    // Authored.
    int MinTriggeredCount = 3;
    float MinTimeBetween = 0.5f;
    float YCamPosition = 1.0f;

    // Arms it and shows its object.
    void Activate();
    // Disarms it and hides its object.
    void Deactivate();

    // One ball entered the volume (also callable from data).
    void BallEntered();
    void OnTriggerBegin(platform::Collider& other) override;

    bool IsArmed() const { return _isActive; }

protected:
    void OnFirstFrame() override;

private:
    bool _isActive = false;
    int _triggeredCount = 0;
    double _lastTimeTriggered = 0.0;
};

} // namespace Corvane
