#pragma once
// The base of the joint components, so that the joints on an object can be queried together.
// A joint sits on an object with a rigid body and ties it to connectedBody (null: the world).
// It reaches the simulation at the next step once both bodies are there. When it breaks, the
// joint-break listeners on its object hear of it, then the component is destroyed.
#include "platform/physics/joints.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {

namespace physics {
class World;
}
class PhysicsSpace;
class RigidBody;

class Joint : public Component {
public:
    // Authored.
    Handle<RigidBody> connectedBody;
    Vector3 anchor;  // in the object's frame
    bool autoConfigureConnectedAnchor = true;
    Vector3 connectedAnchor;  // in the connected body's frame (the world's when none)
    float breakForce = physics::kUnbreakable;
    float breakTorque = physics::kUnbreakable;

    // With the automatic connected anchor the anchor is worked out again from the current poses.
    void SetConnectedBody(RigidBody* body);
    // Where the connected side holds the joint, in the world.
    Vector3 WorldConnectedAnchor() const;
    physics::JointId JointId() const { return joint_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    physics::World* Simulation() const;
    physics::JointCommon Common(physics::BodyId body, physics::BodyId connected) const;
    // Settings changed: the joint is made again at the next step.
    void Rebuild();

private:
    friend class PhysicsSpace;
    virtual physics::JointId Create(physics::World& world, physics::BodyId body, physics::BodyId connected) const = 0;

    PhysicsSpace* space_ = nullptr;
    physics::JointId joint_;
    physics::BodyId body_, connected_;  // what the simulated joint ties
    bool dirty_ = false;
    bool warnedNoBody_ = false;
};

} // namespace platform
