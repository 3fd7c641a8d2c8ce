/*
 * Pushes a body with a steady force between StartMove and StopMove. Initialize must come first:
 * until it has found the body, the other calls change only the _isActive flag.
 */
#include "mechanics/bubbles/move_up_performer.h"

#include "platform/math/quaternion.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Corvane {

void MoveUpPerformer::Initialize() {
    _rigidbody = Object().Get<platform::RigidBody>();
    _collider = Object().Get<platform::Collider>();
}

void MoveUpPerformer::ResetBody() {
    platform::RigidBody* body = _rigidbody.Get();
    if (!body) return;
    body->ResetInertiaTensor();
    // Clears speed, spin and rotation left from earlier use, so a reused bubble starts at rest and
    // upright.
    body->SetVelocity({});
    body->SetAngularVelocity({});
    GetTransform().SetRotation(platform::Quaternion::identity);
}

void MoveUpPerformer::StartMove() {
    ResetBody();
    if (platform::RigidBody* body = _rigidbody.Get()) body->SetKinematic(false);
    _isActive = true;
}

void MoveUpPerformer::StopMove() {
    // Cleared first, so no further step adds force to the parked body.
    _isActive = false;
    ResetBody();
    if (platform::RigidBody* body = _rigidbody.Get()) body->SetKinematic(true);
}

void MoveUpPerformer::OnPhysicsStep() {
    if (!_isActive) return;
    if (platform::RigidBody* body = _rigidbody.Get()) body->AddForce(impuls);
}

} // namespace Corvane
