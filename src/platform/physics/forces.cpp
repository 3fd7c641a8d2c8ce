// Forces, drag and the work done on bodies just before each step.
#include <cmath>

#include "platform/physics/input_checks.h"
#include "platform/physics/world_impl.h"

namespace platform::physics {
namespace {

// Serves linear and angular input alike. The four sums stay apart because PrepareBodies treats
// each differently with regard to time step and mass.
void Accumulate(btVector3& force, btVector3& impulse, btVector3& acceleration, btVector3& change, btVector3 v,
                ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: force += v; break;
        case ForceMode::Impulse: impulse += v; break;
        case ForceMode::Acceleration: acceleration += v; break;
        case ForceMode::VelocityChange: change += v; break;
    }
}

// Kinematic bodies ignore forces; an unknown id ends up here as null.
bool Usable(const BodyRecord* body) { return body && !body->kinematic; }

} // namespace

// Only adds to the pending sums; the velocity changes in PrepareBodies, so several calls before a
// step add up.
void World::AddForce(BodyId id, Vector3 force, ForceMode mode) {
    BodyRecord* body = impl_->Find(id);
    if (!Usable(body)) return;
    PendingForces& p = body->pending;
    Accumulate(p.force, p.impulse, p.acceleration, p.velocityChange,
               ToBt(CheckedVector(force, Vector3{}, body->name, "force")), mode);
    p.any = true;
    // Wakes a sleeping body, with the argument forcing it even where Bullet would otherwise leave
    // the state alone.
    body->rigid->activate(true);
}

void World::AddTorque(BodyId id, Vector3 torque, ForceMode mode) {
    BodyRecord* body = impl_->Find(id);
    if (!Usable(body)) return;
    PendingForces& p = body->pending;
    Accumulate(p.torque, p.torqueImpulse, p.angularAcceleration, p.angularChange,
               ToBt(CheckedVector(torque, Vector3{}, body->name, "torque")), mode);
    p.any = true;
    body->rigid->activate(true);
}

// Splits the push into the same force at the centre of mass and a torque of arm cross force. An
// arm of (1,0,0) with force (0,10,0) gives torque (0,0,10); a push through the centre gives none.
void World::AddForceAtPosition(BodyId id, Vector3 force, Vector3 worldPoint, ForceMode mode) {
    BodyRecord* body = impl_->Find(id);
    if (!Usable(body)) return;
    const Vector3 safe = CheckedVector(force, Vector3{}, body->name, "force");
    const Vector3 arm = CheckedVector(worldPoint, WorldCenterOfMass(id), body->name, "force position") -
                        WorldCenterOfMass(id);
    AddForce(id, safe, mode);
    AddTorque(id, Cross(arm, safe), mode);
}

void World::AddExplosionForce(BodyId id, float force, Vector3 center, float radius, float upwards, ForceMode mode) {
    BodyRecord* body = impl_->Find(id);
    if (!Usable(body)) return;
    const Vector3 com = WorldCenterOfMass(id);
    const float distance = Distance(com, center);
    if (radius > 0.0f && distance >= radius) return;
    // Fades linearly to nothing at the radius: at distance 3 of 6, a force of 100 becomes 50. A
    // radius of zero or less means full force at any distance.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // Lowering the centre by upwards tilts the push up without affecting the falloff. From a
    // centre at the origin with upwards 4, a body at (3,0,0) is pushed along (0.6,0.8,0).
    const Vector3 direction = (com - (center - Vector3{0.0f, upwards, 0.0f})).Normalized();
    AddForce(id, direction * (force * falloff), mode);
}

void World::Impl::PrepareBodies(float dt) {
    for (auto& slot : bodies) {
        if (!slot || !slot->active) continue;
        BodyRecord& body = *slot;
        btRigidBody& rigid = *body.rigid;
        if (body.kinematic) {
            btVector3 linear, angular;
            // A kinematic body is moved by its pose, so its velocity is derived from the change
            // over the step. Contact reports need it for the relative velocity.
            btTransformUtil::calculateVelocity(rigid.getInterpolationWorldTransform(), rigid.getWorldTransform(), dt,
                                               linear, angular);
            body.velocityBeforeSolve = linear;
            SyncAttachedTriggers(body);
            continue;
        }
        if (rigid.getActivationState() == ISLAND_SLEEPING && !body.pending.any) {
            body.velocityBeforeSolve = btVector3(0, 0, 0);
            continue;
        }
        btVector3 v = rigid.getLinearVelocity();
        btVector3 w = rigid.getAngularVelocity();
        // Dividing keeps the direction however large the drag: 10 at drag 2 and a step of 0.5
        // becomes 5. Multiplying by 1 - drag * dt could reverse it. Drag comes before the pending
        // forces, so a new push is not damped in its first step.
        if (body.drag > 0.0f) v /= 1.0f + body.drag * dt;
        if (body.angularDrag > 0.0f) w /= 1.0f + body.angularDrag * dt;
        if (body.pending.any) {
            const PendingForces& p = body.pending;
            const btScalar inverseMass = rigid.getInvMass();
            // Force and acceleration are spread over the step, impulse and velocity change are
            // not; only force and impulse depend on mass. A force of 100 on mass 2 over 0.02 adds
            // 1.
            v += (p.force * dt + p.impulse) * inverseMass + p.acceleration * dt + p.velocityChange;
            w += rigid.getInvInertiaTensorWorld() * (p.torque * dt + p.torqueImpulse) + p.angularAcceleration * dt +
                 p.angularChange;
            // Emptied so that the forces count for one step only.
            body.pending = PendingForces{};
        }
        // The factors come after the forces, so a push along an axis with factor zero is removed
        // too.
        v *= rigid.getLinearFactor();
        w *= rigid.getAngularFactor();
        rigid.setLinearVelocity(v);
        rigid.setAngularVelocity(w);
        body.velocityBeforeSolve = v;
    }
}

} // namespace platform::physics
