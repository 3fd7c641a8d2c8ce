/*
 * Switches between a closed state, kinematic with the lock shown, and an open one, in which the
 * body is free and gets an upward push. OnFirstFrame() wires the events, closes the port and opens
 * it at once if OpenOnStart is set. Opening turns on the trigger, which waits for the port's own
 * collider; that contact settles the port, dropping its event handlers and the hinge spring and
 * starting the camera mover.
 */
#include "mechanics/ropes/port.h"

#include <memory>

#include "level/camera/camera_mover.h"
#include "mechanics/hazards/gold_key.h"
#include "mechanics/triggers/trigger_volumes.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/joint_types.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

void Port::OnFirstFrame() {
    if (platform::Transform* target = KeyTarget.Get()) target->Object().SetActive(false);
    if (Corvane::PhysicTrigger* trigger = PhysicTrigger.Get()) {
        trigger->EventTriggerEnter.Add(Life(), this, &Port::OnEventTriggerEnter);
        // Off until Activate(), so the port does not settle before it has been opened.
        trigger->Deactivate();
    }
    if (Corvane::GoldKey* key = GoldKey.Get()) key->EventGetKey.Add(Life(), this, &Port::GetKeyHendler);
    Deactivate();
    if (Corvane::GoldKey* key = GoldKey.Get()) key->Activate();
    // Comes after Deactivate(), which would otherwise close the port again.
    if (OpenOnStart) Activate();
}

void Port::Deactivate() {
    _open = false;
    if (auto* body = Object().Get<platform::RigidBody>()) body->SetKinematic(true);
    Show(MatClose);
    if (platform::Transform* lock = Lock.Get()) lock->Object().SetActive(true);
}

void Port::Activate() {
    _open = true;
    if (auto* body = Object().Get<platform::RigidBody>()) {
        // Must precede AddForce(), as a kinematic body does not respond to forces.
        body->SetKinematic(false);
        body->AddForce(platform::Vector3::up * OpenImpuls);
    }
    if (Corvane::PhysicTrigger* trigger = PhysicTrigger.Get()) trigger->Activate();
    Show(MatOpen);
    if (platform::Transform* lock = Lock.Get()) lock->Object().SetActive(false);
}

void Port::OnEventTriggerEnter(platform::Collider* other) {
    // A collider that does not trace back to this port is ignored.
    if (!other || other->Object().FindInParents<Port>() != this) return;
    _settled = true;
    if (Corvane::PhysicTrigger* trigger = PhysicTrigger.Get()) {
        trigger->Deactivate();
        trigger->EventTriggerEnter.Remove(this, &Port::OnEventTriggerEnter);
    }
    if (auto* hinge = Object().Get<platform::HingeJoint>()) hinge->SetSpring(false, hinge->spring);
    if (Corvane::GoldKey* key = GoldKey.Get()) key->EventGetKey.Remove(this, &Port::GetKeyHendler);
    if (auto* mover = Object().Get<CameraMover>()) mover->Activate();
}

void Port::GetKeyHendler(Corvane::GoldKey* /*key*/) {}

void Port::Show(const platform::Material& material) {
    // Each call makes a new copy, so the renderer does not share MatOpen or MatClose.
    if (platform::MeshRenderer* renderer = myMeshRenderer.Get())
        renderer->SetMaterial(std::make_shared<platform::Material>(material));
}

} // namespace Corvane
