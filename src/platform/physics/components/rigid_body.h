#pragma once
// A rigid body: makes its object (and the colliders on it and on descendants without a body of
// their own) move under the simulation. Its transform is written after every step; writing the
// transform moves the body (a teleport keeping the velocity, or for a kinematic body the
// target of the next step).
//
// Settings made before the body reaches the simulation are kept and handed over when it does.
// A disabled component or inactive object takes the body out of the simulation.
#include <cstdint>

#include "platform/physics/body.h"
#include "platform/physics/shapes.h"
#include "platform/scene/component.h"

namespace platform {

namespace physics {
class World;
}
class PhysicsSpace;

class RigidBody : public Component {
public:
    // Authored.
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    int constraints = physics::FreezeNone;  // physics::Freeze bits
    physics::Detection collisionDetection = physics::Detection::Discrete;

    void SetMass(float value);
    void SetDrag(float value);
    void SetAngularDrag(float value);
    void SetUseGravity(bool value);
    void SetKinematic(bool value);
    void SetConstraints(int freezeBits);
    void SetCollisionDetection(physics::Detection value);

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const;  // radians per second
    void SetAngularVelocity(Vector3 velocity);

    // Each counts once, at the next step.
    void AddForce(Vector3 force, physics::ForceMode mode = physics::ForceMode::Force);
    void AddTorque(Vector3 torque, physics::ForceMode mode = physics::ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, physics::ForceMode mode = physics::ForceMode::Force);
    void AddExplosionForce(float force, Vector3 center, float radius, float upwards = 0.0f,
                           physics::ForceMode mode = physics::ForceMode::Force);

    // Kinematic moves: the pose the body reaches at the next step.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    Vector3 CenterOfMass() const;  // in the object's frame
    void SetCenterOfMass(Vector3 local);
    Vector3 WorldCenterOfMass() const;
    void ResetInertiaTensor();

    // The body in the simulation; none while it is not in one.
    physics::BodyId BodyId() const { return body_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    friend class PhysicsSpace;
    physics::World* Simulation() const;
    physics::BodyDesc Describe() const;

    PhysicsSpace* space_ = nullptr;
    physics::BodyId body_;
    int layer_ = 0;            // the layer the simulation was last told
    physics::Pose synced_;     // the transform's pose as the simulation last saw it
    std::uint64_t syncedStamp_ = 0;  // the transform's world stamp when synced_ was taken
    Vector3 velocity_;         // kept for a body not yet in the simulation
    Vector3 angularVelocity_;
};

} // namespace platform
