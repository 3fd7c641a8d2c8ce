#pragma once
// A ball the catapult throws: hangs on a hinge to the pivot, flies free after the shot, and
// tells once when it has fallen below the lower screen edge.
#include "level/active/active_object.h"
#include "platform/flow/event.h"
#include "platform/physics/components/listeners.h"
#include "platform/physics/components/joint_types.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/material.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Corvane {

class BaseCore : public ActiveObject, public platform::CollisionListener {
public:
    // Raised once, then every subscriber is dropped.
    platform::Event<> EventTargetDownReached;

    platform::RigidBody* Rigidbody() const { return rigidbody_.Get(); }
    bool IsFlying() const { return isFlying_; }
    bool HasCollision() const { return hasCollision_; }

    // Finds the joints and the body; without a hinge on the template it adds one turning about z.
    void Initialize() override;

    // Copies under the core, at its centre; null does nothing.
    void SetTrack(const platform::SceneObject* aTrackPrefab);
    // Copied half a metre forward and hidden until the core flies.
    void SetShotTrack(const platform::SceneObject* aTrackPrefab);
    // The core's own copy, so cores of one template can look different.
    void SetMaterial(const platform::Material& aMaterial);
    // The core turns about the centre of aRigidbody.
    void SetHingeJointWith(platform::RigidBody* aRigidbody);
    void SetFixedJointWith(platform::RigidBody* aRigidbody);
    // Off the catapult: joints gone at once, so it keeps its swing velocity.
    void BreakJoint();
    void ShowShotTrack(bool aShow);
    void SetTargetImpuls(platform::Vector3 impuls) { targetImpuls_ = impuls; }
    void AllowTestDownTarget(platform::Transform* aTargetDown);

    void OnCollisionBegin(const platform::Collision& collision) override;

protected:
    void OnPhysicsStep() override;
    // Removes a joint from the simulation now; the component itself goes at the end of the frame.
    static void RemoveJoint(platform::Component* joint);

    platform::Handle<platform::HingeJoint> hingeJoint_;
    platform::Handle<platform::FixedJoint> fixedJoint_;

private:
    platform::Handle<platform::RigidBody> rigidbody_;
    bool isFlying_ = false;
    bool hasCollision_ = false;
    platform::Vector3 targetImpuls_;  // recorded for impulse triggers; nothing applies it
    bool isAllowTestDown_ = false;
    platform::Handle<platform::Transform> targetDown_;
    platform::Handle<platform::SceneObject> shotTrack_;
    platform::Handle<platform::SceneObject> swingTrack_;
};

} // namespace Corvane
