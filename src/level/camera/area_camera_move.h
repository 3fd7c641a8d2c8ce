#pragma once
// A trigger volume that starts the camera mover on its object when a bubble enters it, once:
// it switches itself and its collider off as it fires.
#include "level/active/active_object.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/listeners.h"
#include "platform/scene/handle.h"

namespace Corvane {

class CameraMover;

class AreaCameraMove : public ActiveObject, public platform::TriggerListener {
public:
    void Deactivate() override;

    // A bubble entered the volume (also callable from data).
    void BubbleEntered();
    void OnTriggerBegin(platform::Collider& other) override;

protected:
    void OnFirstFrame() override;

private:
    platform::Handle<CameraMover> _cameraMover;
    platform::Handle<platform::Collider> _collider;
};

} // namespace Corvane
