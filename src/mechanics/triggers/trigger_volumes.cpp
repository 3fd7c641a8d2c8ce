/*
 * Implements volumes that act on what enters or leaves them. Two raise events for their listeners,
 * while the others directly change the rigid body's drag or constraints, or hide or destroy the
 * object. None of them keeps a list of what is inside, so each call depends only on the collider
 * passed in and the volume's own settings.
 */
#include "mechanics/triggers/trigger_volumes.h"

#include "platform/physics/components/collider.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

void PhysicTrigger::OnFirstFrame() {
    if (Debug) return;
    if (auto* look = Object().Get<platform::MeshRenderer>()) look->SetEnabled(false);
}

void PhysicTrigger::Activate() {
    // The flag changes even when the object has no collider; it alone decides whether an entry is
    // reported.
    _isActive = true;
    if (auto* collider = Object().Get<platform::Collider>()) collider->SetEnabled(true);
}

void PhysicTrigger::Deactivate() {
    _isActive = false;
    if (auto* collider = Object().Get<platform::Collider>()) collider->SetEnabled(false);
}

void PhysicTrigger::OnTriggerBegin(platform::Collider& other) {
    if (_isActive) EventTriggerEnter.Raise(&other);
}

void OnEventTrigger::OnTriggerEnd(platform::Collider& other) {
    if (other.Object().Tag() == Tag) OnEventTriggerExit.Raise(&other.Object());
}

void DampTrigger::OnTriggerBegin(platform::Collider& other) {
    if (platform::RigidBody* body = other.AttachedRigidBody()) body->SetDrag(Drag);
}

void DampTrigger::OnTriggerEnd(platform::Collider& other) {
    if (platform::RigidBody* body = other.AttachedRigidBody()) body->SetDrag(0.0f);
}

void ConsrtainsTrigger::OnTriggerBegin(platform::Collider& other) {
    if (!TriggerEnter) return;
    if (platform::RigidBody* body = other.AttachedRigidBody()) body->SetConstraints(RigidbodyConstraints);
}

void ConsrtainsTrigger::OnTriggerEnd(platform::Collider& other) {
    if (!TriggerExit) return;
    // Leaving applies the same constraints as entering; it does not bring back those the body had
    // before.
    if (platform::RigidBody* body = other.AttachedRigidBody()) body->SetConstraints(RigidbodyConstraints);
}

void DestroyObjectOnTriggerEnter::OnTriggerBegin(platform::Collider& other) {
    if (HideOnly) other.Object().SetActive(false);
    else other.Object().Destroy();
}

} // namespace Corvane
