// Rigid bodies: creation, mass properties, poses and velocities.
#include <algorithm>
#include <cmath>

#include "platform/physics/input_checks.h"
#include "platform/physics/world_impl.h"

namespace platform::physics {
namespace {

// Lower than Bullet's defaults: a slow swing or roll must not fall asleep.
constexpr float kSleepLinear = 0.05f;
// In radians per second. Bullet starts from 0.8 linear and 1.0 angular.
constexpr float kSleepAngular = 0.05f;

// Turns three neighbouring bits, x first, into a multiplier per axis: a set bit gives 0 (locked),
// a clear one 1. With freeze 0b101 and firstBit 0 the result is (0, 1, 0).
btVector3 FreezeFactor(std::uint8_t freeze, int firstBit) {
    return {(freeze >> firstBit) & 1 ? 0.0f : 1.0f, (freeze >> (firstBit + 1)) & 1 ? 0.0f : 1.0f,
            (freeze >> (firstBit + 2)) & 1 ? 0.0f : 1.0f};
}

} // namespace

// Bullet's transform sits at the centre of mass, so it is the body's frame times principal.
// Multiplying by the inverse undoes that; SetPose applies the same product the other way round.
btTransform World::Impl::BodyFrame(const BodyRecord& body) const {
    return body.rigid->getWorldTransform() * body.principal.inverse();
}

// Gravity is set per body because CreateBody switches off the world's own. It depends on both
// useGravity and kinematic, so a change to either has to come back here.
void World::Impl::ApplyGravity(BodyRecord& body) {
    body.rigid->setGravity(body.useGravity && !body.kinematic ? gravity : btVector3(0, 0, 0));
}

// Bits 0 to 2 lock movement and bits 3 to 5 lock rotation, along the world axes.
void World::Impl::ApplyFreeze(BodyRecord& body) {
    body.rigid->setLinearFactor(FreezeFactor(body.freeze, 0));
    body.rigid->setAngularFactor(FreezeFactor(body.freeze, 3));
}

// Expects a body that is not in the world yet. The rigid body goes in first, then the colliders
// and joints that depend on it.
void World::Impl::AddToWorld(BodyRecord& body) {
    // Our filter callback decides pairs; the group and mask only let queries see everything.
    world->addRigidBody(body.rigid.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Must follow the add: Bullet puts a body it counts as static to sleep while adding it, and a
    // sleeping kinematic body gets no velocity from its moves.
    if (body.kinematic) body.rigid->setActivationState(DISABLE_DEACTIVATION);
    for (ColliderId id : body.colliders) UpdateStandalone(*Find(id));
    for (JointId id : body.joints) AddJointToWorld(*Find(id));
}

// Reverses AddToWorld, joints first, so no constraint in the world refers to a body that has left.
// The body's own lists are kept, which lets AddToWorld bring everything back.
void World::Impl::RemoveFromWorld(BodyRecord& body) {
    for (JointId id : body.joints) RemoveJointFromWorld(*Find(id));
    for (ColliderId id : body.colliders) {
        ForgetPairs(id);
        RemoveStandalone(*Find(id));
    }
    // An inactive body is already out, and DestroyBody still comes through here.
    if (body.rigid->isInWorld()) world->removeRigidBody(body.rigid.get());
}

// Colliders with their own object in the world do not follow the rigid body by themselves, so they
// are placed again after a pose change.
void World::Impl::SyncAttachedTriggers(const BodyRecord& body) {
    for (ColliderId id : body.colliders) {
        ColliderRecord& c = *Find(id);
        if (c.inWorld) PlaceStandalone(c);
    }
}

BodyId World::CreateBody(const BodyDesc& desc) {
    Impl& impl = *impl_;
    auto body = std::make_unique<BodyRecord>();
    // The id is the index the record gets in push_back below. DestroyBody empties a slot without
    // erasing it, so other ids stay valid and an old one is not handed out again.
    body->id = BodyId{static_cast<std::uint32_t>(impl.bodies.size())};
    body->name = desc.name;
    body->user = desc.user;
    body->mass = CheckedMass(desc.mass, desc.name);
    body->kinematic = desc.kinematic;
    body->useGravity = desc.useGravity;
    body->drag = CheckedNonNegative(desc.drag, desc.name, "drag");
    body->angularDrag = CheckedNonNegative(desc.angularDrag, desc.name, "angular drag");
    body->freeze = desc.freeze;
    body->detection = desc.detection;
    // Out-of-range layers go to the nearest valid one: -1 becomes 0.
    body->layer = std::clamp(desc.layer, 0, kLayerCount - 1);
    const Pose pose = CheckedPose(desc.pose, Pose{}, desc.name);

    // No motion state is passed, so poses are read from the rigid body directly. It starts with
    // the empty shape because colliders are attached later.
    btRigidBody::btRigidBodyConstructionInfo info(body->mass, nullptr, &body->empty, body->inertiaPerKg * body->mass);
    info.m_startWorldTransform = ToBt(pose);
    info.m_linearDamping = 0.0f;  // drag is ours, see PrepareBodies
    info.m_angularDamping = 0.0f;
    info.m_linearSleepingThreshold = kSleepLinear;
    info.m_angularSleepingThreshold = kSleepAngular;
    body->rigid = std::make_unique<btRigidBody>(info);
    // Without this flag, adding the body would overwrite its gravity with the world's.
    body->rigid->setFlags(body->rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    TagObject(*body->rigid, body.get(), OwnerKind::Body, body->layer);
    if (body->kinematic) body->rigid->setCollisionFlags(body->rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    impl.ApplyMassProperties(*body);
    impl.ApplyFreeze(*body);
    // Taken before the move empties body; the record itself stays at the same heap address, so the
    // pointer given to TagObject holds as well.
    BodyRecord& record = *body;
    impl.bodies.push_back(std::move(body));
    impl.AddToWorld(record);
    return record.id;
}

// Joints are destroyed with the body, but its colliders live on, detached, where they were in the
// world. An unknown id is ignored.
void World::DestroyBody(BodyId id) {
    Impl& impl = *impl_;
    BodyRecord* body = impl.Find(id);
    if (!body) return;
    // Loops over a copy, so changes to body->joints during DestroyJoint cannot upset the
    // iteration.
    for (JointId joint : std::vector<JointId>(body->joints)) DestroyJoint(joint);
    // Read once before the first detach, so all colliders are placed from the same frame.
    const btTransform frame = impl.BodyFrame(*body);
    for (ColliderId collider : std::vector<ColliderId>(body->colliders)) {
        const ColliderRecord& c = *impl.Find(collider);
        // An empty body id detaches. The local pose becomes a world pose: with an unrotated body
        // at (10, 0, 0), a collider at (0, 2, 0) ends up at (10, 2, 0).
        Attach(collider, {}, FromBt(frame * ToBt(c.pose)));
    }
    impl.RemoveFromWorld(*body);
    impl.bodies[id.value].reset();
}

bool World::Exists(BodyId id) const { return impl_->Find(id) != nullptr; }

void World::SetBodyActive(BodyId id, bool active) {
    BodyRecord* body = impl_->Find(id);
    // Skipping repeats keeps AddToWorld from adding the same body twice.
    if (!body || body->active == active) return;
    body->active = active;
    if (active) {
        impl_->AddToWorld(*body);
        body->rigid->activate(true);
    } else {
        impl_->RemoveFromWorld(*body);
    }
}

Pose World::GetPose(BodyId id) const {
    const BodyRecord* body = impl_->Find(id);
    return body ? FromBt(impl_->BodyFrame(*body)) : Pose{};
}

void World::SetPose(BodyId id, const Pose& pose) {
    Impl& impl = *impl_;
    BodyRecord* body = impl.Find(id);
    if (!body) return;
    // The current pose is passed along as the second argument, where CreateBody passes a default
    // one.
    const Pose safe = CheckedPose(pose, FromBt(impl.BodyFrame(*body)), body->name);
    const btTransform bulletFrame = ToBt(safe) * body->principal;
    btRigidBody& rigid = *body->rigid;
    if (body->kinematic) {
        // Bullet turns the move from the interpolation frame into this step's velocity.
        rigid.setWorldTransform(bulletFrame);
    } else {
        rigid.setWorldTransform(bulletFrame);
        // Moving both frames together makes this a teleport: the jump does not count as motion,
        // and the velocities stay as they were.
        rigid.setInterpolationWorldTransform(bulletFrame);
        rigid.activate(true);
    }
    // Refreshes the bounds now, so queries made before the next step find the body at its new
    // place.
    if (rigid.isInWorld()) impl.world->updateSingleAabb(&rigid);
    impl.SyncAttachedTriggers(*body);
}

float World::Mass(BodyId id) const {
    const BodyRecord* body = impl_->Find(id);
    // The stored mass, which a kinematic body keeps although Bullet sees it as 0.
    return body ? body->mass : 0.0f;
}

void World::SetMass(BodyId id, float mass) {
    BodyRecord* body = impl_->Find(id);
    if (!body) return;
    body->mass = CheckedMass(mass, body->name);
    impl_->ApplyMassProperties(*body);
}

bool World::IsKinematic(BodyId id) const {
    const BodyRecord* body = impl_->Find(id);
    return body && body->kinematic;
}

void World::SetKinematic(BodyId id, bool kinematic) {
    Impl& impl = *impl_;
    BodyRecord* body = impl.Find(id);
    if (!body || body->kinematic == kinematic) return;
    body->kinematic = kinematic;
    btRigidBody& rigid = *body->rigid;
    const int flags = rigid.getCollisionFlags();
    rigid.setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT
                                      : flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // Runs after body->kinematic and the flags have changed, and before the re-add, because Bullet
    // sorts bodies by mass when they are added.
    impl.ApplyMassProperties(*body);
    // Bullet files a body added while kinematic (mass 0) with the static ones and never moves
    // those: going dynamic needs a fresh add, joints included.
    if (!kinematic && rigid.isInWorld()) {
        impl.RemoveFromWorld(*body);
        impl.AddToWorld(*body);
    }
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
    // With both frames equal, no earlier move is left to turn into velocity.
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    rigid.setInterpolationLinearVelocity(btVector3(0, 0, 0));
    rigid.setInterpolationAngularVelocity(btVector3(0, 0, 0));
    rigid.clearForces();
    // Forces queued for the old motion type are dropped too.
    body->pending = PendingForces{};
    if (kinematic) {
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Forced, because setActivationState does not replace DISABLE_DEACTIVATION.
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0.0f);
    }
    // Which pairs exist depends on the motion type.
    body->refilter = true;
}

void World::SetUseGravity(BodyId id, bool use) {
    BodyRecord* body = impl_->Find(id);
    if (!body) return;
    body->useGravity = use;
    impl_->ApplyGravity(*body);
    // A sleeping body would otherwise hang where it is after gravity comes on.
    body->rigid->activate(true);
}

void World::SetDrag(BodyId id, float drag, float angularDrag) {
    BodyRecord* body = impl_->Find(id);
    if (!body) return;
    // Only the record changes; Bullet's own damping stays 0.
    body->drag = CheckedNonNegative(drag, body->name, "drag");
    body->angularDrag = CheckedNonNegative(angularDrag, body->name, "angular drag");
}

void World::SetFreeze(BodyId id, std::uint8_t freeze) {
    BodyRecord* body = impl_->Find(id);
    if (!body) return;
    body->freeze = freeze;
    impl_->ApplyFreeze(*body);
}

void World::SetDetection(BodyId id, Detection detection) {
    BodyRecord* body = impl_->Find(id);
    if (!body) return;
    body->detection = detection;
    impl_->ApplyDetection(*body);
}

void World::SetBodyLayer(BodyId id, int layer) {
    BodyRecord* body = impl_->Find(id);
    if (!body) return;
    body->layer = std::clamp(layer, 0, kLayerCount - 1);
    // Keeps the layer on the Bullet object equal to the record's; refilter then has the existing
    // pairs judged again under the new layer.
    body->rigid->setUserIndex3(body->layer);
    body->refilter = true;
}

int World::BodyLayer(BodyId id) const {
    const BodyRecord* body = impl_->Find(id);
    return body ? body->layer : 0;
}

UserHandle World::User(BodyId id) const {
    const BodyRecord* body = impl_->Find(id);
    return body ? body->user : 0;
}

Vector3 World::Velocity(BodyId id) const {
    const BodyRecord* body = impl_->Find(id);
    // World-space velocity of the centre of mass, not of the body's origin.
    return body ? FromBt(body->rigid->getLinearVelocity()) : Vector3{};
}

void World::SetVelocity(BodyId id, Vector3 velocity) {
    BodyRecord* body = impl_->Find(id);
    // A kinematic body gets its velocity from SetPose moves, so a direct one is ignored.
    if (!body || body->kinematic) return;
    const Vector3 safe = CheckedVector(velocity, Vector3{}, body->name, "velocity");
    // The factor removes frozen axes: (3, 4, 0) with y frozen becomes (3, 0, 0).
    body->rigid->setLinearVelocity(ToBt(safe) * body->rigid->getLinearFactor());
    // Setting zero does not wake a sleeping body.
    if (safe.SqrMagnitude() > 0.0f) body->rigid->activate(true);
}

Vector3 World::AngularVelocity(BodyId id) const {
    const BodyRecord* body = impl_->Find(id);
    return body ? FromBt(body->rigid->getAngularVelocity()) : Vector3{};
}

void World::SetAngularVelocity(BodyId id, Vector3 velocity) {
    BodyRecord* body = impl_->Find(id);
    if (!body || body->kinematic) return;
    const Vector3 safe = CheckedVector(velocity, Vector3{}, body->name, "angular velocity");
    // Radians per second about the world axes, with frozen axes removed as in SetVelocity.
    body->rigid->setAngularVelocity(ToBt(safe) * body->rigid->getAngularFactor());
    if (safe.SqrMagnitude() > 0.0f) body->rigid->activate(true);
}

Vector3 World::CenterOfMass(BodyId id) const {
    const BodyRecord* body = impl_->Find(id);
    // The origin of principal is the centre of mass in the body's own frame.
    return body ? FromBt(body->principal.getOrigin()) : Vector3{};
}

void World::SetCenterOfMass(BodyId id, Vector3 local) {
    BodyRecord* body = impl_->Find(id);
    if (!body) return;
    // Nothing here clears this flag again; ResetInertiaTensor rebuilds with the custom centre
    // still set.
    body->customCenter = true;
    body->customCenterLocal = ToBt(CheckedVector(local, Vector3{}, body->name, "centre of mass"));
    impl_->RebuildShape(*body);
}

Vector3 World::WorldCenterOfMass(BodyId id) const {
    const BodyRecord* body = impl_->Find(id);
    // The origin of Bullet's transform, equal to BodyFrame applied to CenterOfMass.
    return body ? FromBt(body->rigid->getCenterOfMassPosition()) : Vector3{};
}

void World::ResetInertiaTensor(BodyId id) {
    BodyRecord* body = impl_->Find(id);
    if (!body) return;
    impl_->RebuildShape(*body);
}

bool World::IsSleeping(BodyId id) const {
    const BodyRecord* body = impl_->Find(id);
    // A body that is only waiting to fall asleep still counts as awake.
    return body && body->rigid->getActivationState() == ISLAND_SLEEPING;
}

void World::Sleep(BodyId id) {
    BodyRecord* body = impl_->Find(id);
    if (!body || body->kinematic) return;
    // Cleared so that the body does not resume its old motion on waking.
    body->rigid->setLinearVelocity(btVector3(0, 0, 0));
    body->rigid->setAngularVelocity(btVector3(0, 0, 0));
    body->rigid->setActivationState(ISLAND_SLEEPING);
}

void World::WakeUp(BodyId id) {
    BodyRecord* body = impl_->Find(id);
    // Also restarts the sleep timer. A kinematic body stays in DISABLE_DEACTIVATION.
    if (body) body->rigid->activate(true);
}

} // namespace platform::physics
