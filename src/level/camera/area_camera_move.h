#pragma once
// A trigger volume that starts the camera mover on its object when a bubble enters it, once:
// it switches itself and its collider off as it fires.
#include "level/active/active_object.h"
#include "platform/physics/components/collider.h"
#include "platform/scene/handle.h"

namespace Corvane {

class CameraMover;

class AreaCameraMove : public ActiveObject {
public:
    void Deactivate() override;

    // A bubble entered the volume. The enter callback calls this for colliders carrying a
    // BubbleItem once the bubble tubes exist.
    void BubbleEntered();

protected:
    void OnFirstFrame() override;

private:
    platform::Handle<CameraMover> _cameraMover;
    platform::Handle<platform::Collider> _collider;
};

} // namespace Corvane
