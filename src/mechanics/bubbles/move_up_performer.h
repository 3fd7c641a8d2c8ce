#pragma once
// Adds a constant force to its object's body every physics step while it moves; stopping
// parks the body as kinematic. The tube sets the force for each bubble it emits.
#include "mechanics/bubbles/i_moving.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Collider;
class RigidBody;
}

namespace Corvane {

class MoveUpPerformer : public platform::Component, public IMoving {
public:
    platform::Vector3 impuls;

    void Initialize() override;
    void StartMove() override;
    void StopMove() override;

    bool IsActive() const { return _isActive; }

protected:
    void OnPhysicsStep() override;

private:
    void ResetBody();

    platform::Handle<platform::RigidBody> _rigidbody;
    platform::Handle<platform::Collider> _collider;
    bool _isActive = false;
};

} // namespace Corvane
