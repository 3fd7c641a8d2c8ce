/*
 * Keeps a body's settings in the component's own fields and passes changes on to the simulation
 * once it holds a body for them. The setters write the field first and then forward it, so a value
 * set early is still there when Describe gathers the fields into a description. PhysicsSpace does
 * the entering and leaving: the three lifecycle callbacks only call it, and as a friend it has
 * access to space_ and body_. Simulation() is the gate in front of the forwarded calls, and
 * without a body the queries fall back to a stored or neutral value.
 */
#include "platform/physics/components/rigid_body.h"

#include "platform/physics/components/physics_space.h"
#include "platform/physics/world.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace platform {

// An object outside any world has no space to join, so nothing happens then.
void RigidBody::OnEnabled() {
    if (World* world = GetWorld()) PhysicsSpace::Of(*world).Enable(*this);
}

// space_ may still be null here, for example when OnEnabled found no world.
void RigidBody::OnDisabled() {
    if (space_) space_->Disable(*this);
}

void RigidBody::OnDestroyed() {
    if (space_) space_->Remove(*this);
}

// Needs both the space and a body id, so callers that get a non-null result may use body_ without
// testing it again.
physics::World* RigidBody::Simulation() const {
    return space_ && body_ ? &space_->Simulation() : nullptr;
}

// The pose is in world space and carries no scale; colliders send their scale themselves.
// Velocities are not part of the description.
physics::BodyDesc RigidBody::Describe() const {
    physics::BodyDesc desc;
    desc.name = Object().Name();
    desc.pose = {GetTransform().Position(), GetTransform().Rotation()};
    desc.mass = mass;
    desc.kinematic = isKinematic;
    desc.useGravity = useGravity;
    desc.drag = drag;
    desc.angularDrag = angularDrag;
    // Only the low eight bits survive the cast, as in SetConstraints.
    desc.freeze = static_cast<std::uint8_t>(constraints);
    desc.detection = collisionDetection;
    desc.layer = Object().Layer();
    // The handle comes back in reports and moved-body callbacks, where PhysicsSpace resolves it to
    // this component again.
    desc.user = PhysicsSpace::UserOf(*this);
    return desc;
}

void RigidBody::SetMass(float value) {
    mass = value;
    if (auto* sim = Simulation()) sim->SetMass(body_, value);
}

// The simulation takes both drags in one call, so the unchanged angular value has to go along.
void RigidBody::SetDrag(float value) {
    drag = value;
    if (auto* sim = Simulation()) sim->SetDrag(body_, drag, angularDrag);
}

void RigidBody::SetAngularDrag(float value) {
    angularDrag = value;
    if (auto* sim = Simulation()) sim->SetDrag(body_, drag, angularDrag);
}

void RigidBody::SetUseGravity(bool value) {
    useGravity = value;
    if (auto* sim = Simulation()) sim->SetUseGravity(body_, value);
}

void RigidBody::SetKinematic(bool value) {
    isKinematic = value;
    if (auto* sim = Simulation()) sim->SetKinematic(body_, value);
}

void RigidBody::SetConstraints(int freezeBits) {
    constraints = freezeBits;
    if (auto* sim = Simulation()) sim->SetFreeze(body_, static_cast<std::uint8_t>(freezeBits));
}

void RigidBody::SetCollisionDetection(physics::Detection value) {
    collisionDetection = value;
    if (auto* sim = Simulation()) sim->SetDetection(body_, value);
}

// With a body, the answer is the simulated velocity, which gravity and contacts change; velocity_
// is only the fallback without one.
Vector3 RigidBody::Velocity() const {
    auto* sim = Simulation();
    return sim ? sim->Velocity(body_) : velocity_;
}

void RigidBody::SetVelocity(Vector3 velocity) {
    velocity_ = velocity;
    if (auto* sim = Simulation()) sim->SetVelocity(body_, velocity);
}

Vector3 RigidBody::AngularVelocity() const {
    auto* sim = Simulation();
    return sim ? sim->AngularVelocity(body_) : angularVelocity_;
}

void RigidBody::SetAngularVelocity(Vector3 velocity) {
    angularVelocity_ = velocity;
    if (auto* sim = Simulation()) sim->SetAngularVelocity(body_, velocity);
}

// Without a body the force is dropped, not stored: unlike the settings, there is no field to keep
// it in.
void RigidBody::AddForce(Vector3 force, physics::ForceMode mode) {
    if (auto* sim = Simulation()) sim->AddForce(body_, force, mode);
}

void RigidBody::AddTorque(Vector3 torque, physics::ForceMode mode) {
    if (auto* sim = Simulation()) sim->AddTorque(body_, torque, mode);
}

void RigidBody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, physics::ForceMode mode) {
    if (auto* sim = Simulation()) sim->AddForceAtPosition(body_, force, worldPoint, mode);
}

void RigidBody::AddExplosionForce(float force, Vector3 center, float radius, float upwards, physics::ForceMode mode) {
    if (auto* sim = Simulation()) sim->AddExplosionForce(body_, force, center, radius, upwards, mode);
}

// Through the transform, so that the body and the object never disagree about the target.
void RigidBody::MovePosition(Vector3 position) { GetTransform().SetPosition(position); }
// HandOverBodies notices the transform's new world stamp and sends the pose before the next step.
void RigidBody::MoveRotation(Quaternion rotation) { GetTransform().SetRotation(rotation); }

bool RigidBody::IsSleeping() const {
    auto* sim = Simulation();
    return sim && sim->IsSleeping(body_);
}

void RigidBody::Sleep() {
    if (auto* sim = Simulation()) sim->Sleep(body_);
}

void RigidBody::WakeUp() {
    if (auto* sim = Simulation()) sim->WakeUp(body_);
}

Vector3 RigidBody::CenterOfMass() const {
    auto* sim = Simulation();
    return sim ? sim->CenterOfMass(body_) : Vector3{};
}

// Has no field behind it, so a call made without a body has no effect.
void RigidBody::SetCenterOfMass(Vector3 local) {
    if (auto* sim = Simulation()) sim->SetCenterOfMass(body_, local);
}

// Without a body the object's position stands in, which matches the zero offset CenterOfMass
// returns then.
Vector3 RigidBody::WorldCenterOfMass() const {
    auto* sim = Simulation();
    return sim ? sim->WorldCenterOfMass(body_) : GetTransform().Position();
}

void RigidBody::ResetInertiaTensor() {
    if (auto* sim = Simulation()) sim->ResetInertiaTensor(body_);
}

} // namespace platform
