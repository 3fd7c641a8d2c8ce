#pragma once
// A hidden trigger volume that starts the camera mover on its object the first time a bubble
// enters it; later entries do nothing.
#include "platform/physics/components/listeners.h"
#include "platform/scene/component.h"

namespace Corvane {

class CamMoveTrigger : public platform::Component, public platform::TriggerListener {
public:
    // A bubble entered the volume (also callable from data).
    void BubbleEntered();
    void OnTriggerBegin(platform::Collider& other) override;

    bool HasFired() const { return _isActive; }

protected:
    void OnFirstFrame() override;

private:
    bool _isActive = false;
};

} // namespace Corvane
