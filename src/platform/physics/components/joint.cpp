/*
 * Ties a joint component to its simulated joint by way of the physics space. Common gathers the
 * settings that the joint types share, for use in their Create methods. A new connected body goes
 * straight to an existing joint, while Rebuild only raises a flag.
 */
#include "platform/physics/components/joint.h"

#include "platform/physics/components/physics_space.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/scene_object.h"

namespace platform {

void Joint::OnEnabled() {
    if (World* world = GetWorld()) PhysicsSpace::Of(*world).Enable(*this);
}

void Joint::OnDisabled() {
    if (space_) space_->Disable(*this);
}

void Joint::OnDestroyed() {
    if (space_) space_->Remove(*this);
}

// Null until there is both a space and a joint, so callers can store their value and skip the live
// update.
physics::World* Joint::Simulation() const { return space_ && joint_ ? &space_->Simulation() : nullptr; }

physics::JointCommon Joint::Common(physics::BodyId body, physics::BodyId connected) const {
    physics::JointCommon common;
    common.name = Object().Name();
    common.body = body;
    common.connected = connected;
    common.anchor = anchor;
    common.autoConnectedAnchor = autoConfigureConnectedAnchor;
    common.connectedAnchor = connectedAnchor;
    common.breakForce = breakForce;
    common.breakTorque = breakTorque;
    common.user = PhysicsSpace::UserOf(*this);
    return common;
}

void Joint::Rebuild() { dirty_ = true; }

void Joint::SetConnectedBody(RigidBody* body) {
    connectedBody = body;
    // An automatic anchor is taken from the poses of the moment the body is set.
    if (auto* sim = Simulation()) {
        // Kept in step with the simulated joint; a null body becomes the empty id, which ties the
        // joint to the world.
        connected_ = body ? body->BodyId() : physics::BodyId{};
        sim->SetConnectedBody(joint_, connected_);
    }
}

Vector3 Joint::WorldConnectedAnchor() const {
    auto* sim = Simulation();
    return sim ? sim->ConnectedAnchor(joint_) : Vector3{};
}

} // namespace platform
