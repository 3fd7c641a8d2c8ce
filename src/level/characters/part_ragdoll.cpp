/*
 * Keeps the local pose of one ragdoll body and puts it back on request, and reports a touch on an
 * object with a FailMarker to the level's IRagdollFail. SavePosition has to run before
 * ToStartPosition, which applies whatever pose was stored last.
 */
#include "level/characters/part_ragdoll.h"

#include "level/active/manager_controllers.h"
#include "level/characters/base_ragdoll.h"
#include "level/characters/i_ragdoll_fail.h"
#include "mechanics/triggers/scene_markers.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Corvane {

void PartRagdoll::Activate() {
    ActiveObject::Activate();
    _body = Object().Get<platform::RigidBody>();
}

void PartRagdoll::SetMyRagroll(BaseRagdoll* aRagdoll) { _myRagdoll = aRagdoll; }

BaseRagdoll* PartRagdoll::MyRagdoll() const { return _myRagdoll.Get(); }

void PartRagdoll::SavePosition() {
    _pos = GetTransform().LocalPosition();
    _rot = GetTransform().LocalRotation();
    // Fetched here as well as in Activate, so saving does not depend on the part having been
    // activated.
    _body = Object().Get<platform::RigidBody>();
    if (platform::RigidBody* body = _body.Get()) body->SetCollisionDetection(platform::physics::Detection::Continuous);
}

void PartRagdoll::ToStartPosition() {
    if (platform::RigidBody* body = _body.Get()) {
        body->ResetInertiaTensor();
        // Without this the piece would carry the motion of its last use into the restored pose.
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    // Local values, so the piece returns to its place under its parent, wherever the parent is
    // now.
    GetTransform().SetLocalPosition(_pos);
    GetTransform().SetLocalRotation(_rot);
}

void PartRagdoll::OnCollisionBegin(const platform::Collision& collision) {
    if (!collision.object || !collision.object->Get<FailMarker>()) return;
    // Looked up at each such touch; with no IRagdollFail registered the touch has no effect here.
    if (auto* pendulum = ManagerControllers::GetController<IRagdollFail>()) pendulum->OnPartFailCollision(true);
}

} // namespace Corvane
