/*
 * Holds a ball on its joints, lets it go and watches for it to drop below a marker. Initialize
 * comes first, because the joint methods work on the handles it fills. BreakJoint puts the core in
 * flight and AllowTestDownTarget supplies the marker; only when both have happened does
 * OnPhysicsStep compare heights, play the miss reaction and raise the event.
 */
#include "level/cores/base_core.h"

#include "level/cores/miss_reaction.h"

#include "platform/physics/components/joint_types.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace Corvane {

using platform::SceneObject;

void BaseCore::Initialize() {
    ActiveObject::Initialize();
    platform::HingeJoint* hinge = Object().Get<platform::HingeJoint>();
    if (!hinge) {
        hinge = &Object().Add<platform::HingeJoint>();
        hinge->SetAxis({0.0f, 0.0f, 1.0f});
    }
    hingeJoint_ = hinge;
    fixedJoint_ = Object().Get<platform::FixedJoint>();
    rigidbody_ = Object().Get<platform::RigidBody>();
}

void BaseCore::SetTrack(const SceneObject* aTrackPrefab) {
    if (!aTrackPrefab) return;
    SceneObject& track = platform::World::Current().Instantiate(*aTrackPrefab, &Object());
    // Set after the copy is made, so any offset authored on the template's root is overridden.
    track.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    swingTrack_ = &track;
}

void BaseCore::SetShotTrack(const SceneObject* aTrackPrefab) {
    if (!aTrackPrefab) return;
    SceneObject& track = platform::World::Current().Instantiate(*aTrackPrefab, &Object());
    track.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.5f});
    track.SetActive(false);
    shotTrack_ = &track;
}

void BaseCore::SetMaterial(const platform::Material& aMaterial) {
    if (auto* renderer = Object().FindInChildren<platform::MeshRenderer>(true)) renderer->GetMaterial() = aMaterial;
}

void BaseCore::SetHingeJointWith(platform::RigidBody* aRigidbody) {
    platform::HingeJoint* hinge = hingeJoint_.Get();
    if (!hinge || !aRigidbody) return;
    // The anchor is in the core's own space, so the core must already be in place: unrotated and
    // unscaled at x 2, with the body at x 5, it gets an anchor of x 3.
    hinge->anchor = GetTransform().InverseTransformPoint(aRigidbody->GetTransform().Position());
    hinge->SetConnectedBody(aRigidbody);
}

void BaseCore::SetFixedJointWith(platform::RigidBody* aRigidbody) {
    // Unlike the hinge, a fixed joint is never added here; a template without one makes this do
    // nothing.
    if (platform::FixedJoint* fixed = fixedJoint_.Get()) fixed->SetConnectedBody(aRigidbody);
}

void BaseCore::RemoveJoint(platform::Component* joint) {
    if (!joint) return;
    joint->SetEnabled(false);
    joint->Destroy();
}

void BaseCore::BreakJoint() {
    RemoveJoint(hingeJoint_.Get());
    RemoveJoint(fixedJoint_.Get());
    // Nothing sets this back, so a core is released once for good.
    isFlying_ = true;
    ShowShotTrack(true);
}

void BaseCore::ShowShotTrack(bool aShow) {
    if (SceneObject* track = shotTrack_.Get()) track->SetActive(aShow);
}

void BaseCore::AllowTestDownTarget(platform::Transform* aTargetDown) {
    targetDown_ = aTargetDown;
    isAllowTestDown_ = true;
}

void BaseCore::OnCollisionBegin(const platform::Collision&) { hasCollision_ = true; }

void BaseCore::OnPhysicsStep() {
    if (!isFlying_ || !isAllowTestDown_) return;
    platform::Transform* down = targetDown_.Get();
    // Level with the marker still counts as in play: for a marker at y -5, the core must be lower
    // than -5. A marker that is gone ends the test too.
    if (!down || GetTransform().Position().y >= down->Position().y) return;
    // Seen before the level moves on or fails: the core left play here.
    if (auto* miss = Object().Get<MissReaction>()) miss->Play();
    EventTargetDownReached.Raise();
    // The core stays below the marker on later steps and raises again, but with no subscribers
    // left. A subscriber added during the raise is dropped as well.
    EventTargetDownReached.Clear();
}

} // namespace Corvane
