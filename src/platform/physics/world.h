#pragma once
// The physics world: bodies, colliders and joints, stepped at a fixed rate.
//
// Everything is addressed by id. Any call may be made between steps, including while the
// owner walks the reports of the last step: those stay as they were until the next Step.
// Changes to bodies take effect at the next step; queries see poses as they are now.
//
// Layers: a collider attached to a body collides with the body's layer; a collider that stands
// alone (static scenery) or is a trigger uses its own. A layer change re-filters at the next step.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/body.h"
#include "platform/physics/joints.h"
#include "platform/physics/reports.h"
#include "platform/physics/shapes.h"

namespace platform::physics {

inline constexpr int kLayerCount = 32;
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

// Which layers collide with which: bit j of rows[i] set means layer i meets layer j.
struct CollisionMatrix {
    std::array<std::uint32_t, kLayerCount> rows;
    CollisionMatrix() { rows.fill(kAllLayers); }
    bool Collides(int a, int b) const { return ((rows[a] >> b) & 1u) != 0; }
    // Keeps the matrix symmetric.
    void Set(int a, int b, bool collide);
};

struct QueryFilter {
    std::uint32_t layers = kAllLayers;
    bool hitTriggers = true;
};

class World {
public:
    explicit World(Vector3 gravity = {0.0f, -9.81f, 0.0f});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Vector3 Gravity() const;
    void SetGravity(Vector3 gravity);
    const CollisionMatrix& Matrix() const;
    void SetMatrix(const CollisionMatrix& matrix);

    // One fixed step of dt seconds; then Reports() describe it.
    void Step(float dt);
    const StepReports& Reports() const;
    // Which colliders anybody wants contact reports of; without it every touching pair is
    // reported. A pair neither of whose colliders is wanted is not followed at all (a pile of
    // bodies nobody listens to costs no bookkeeping); should it become wanted while touching, it
    // enters at the next step. Trigger pairs are all followed and reported.
    using ContactInterest = std::function<bool(ColliderId, UserHandle)>;
    void SetContactInterest(ContactInterest wanted);
    // Every dynamic body the simulation may have moved in the last step (awake, in the world),
    // in creation order, with its object's pose: what transforms need writing back.
    void ForEachMovedBody(const std::function<void(BodyId, UserHandle, const Pose&)>& visit) const;

    // --- bodies
    BodyId CreateBody(const BodyDesc& desc);
    void DestroyBody(BodyId body);  // its colliders become static scenery at their world pose
    bool Exists(BodyId body) const;
    // A body taken out of the simulation keeps its state and ids; its joints go quiet.
    void SetBodyActive(BodyId body, bool active);

    // The object's frame. On a kinematic body SetPose is the target of the next step, reached
    // with the implied velocity; on a dynamic body it is a teleport that keeps the velocity.
    Pose GetPose(BodyId body) const;
    void SetPose(BodyId body, const Pose& pose);

    float Mass(BodyId body) const;
    void SetMass(BodyId body, float mass);
    bool IsKinematic(BodyId body) const;
    void SetKinematic(BodyId body, bool kinematic);  // keeps the pose, starts from rest
    void SetUseGravity(BodyId body, bool use);
    void SetDrag(BodyId body, float drag, float angularDrag);
    void SetFreeze(BodyId body, std::uint8_t freeze);
    void SetDetection(BodyId body, Detection detection);
    void SetBodyLayer(BodyId body, int layer);
    int BodyLayer(BodyId body) const;
    UserHandle User(BodyId body) const;

    Vector3 Velocity(BodyId body) const;
    void SetVelocity(BodyId body, Vector3 velocity);
    Vector3 AngularVelocity(BodyId body) const;  // radians per second
    void SetAngularVelocity(BodyId body, Vector3 velocity);

    // Forces count once, at the next step, however many calls add them. They wake the body.
    void AddForce(BodyId body, Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(BodyId body, Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(BodyId body, Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    // Pushes away from (center - upwards * y) with force * (1 - d / radius), d being the
    // distance from center to the centre of mass; nothing beyond the radius.
    void AddExplosionForce(BodyId body, float force, Vector3 center, float radius, float upwards = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // In the body's frame. Setting it stops the automatic placement from the colliders.
    Vector3 CenterOfMass(BodyId body) const;
    void SetCenterOfMass(BodyId body, Vector3 local);
    Vector3 WorldCenterOfMass(BodyId body) const;
    // Back to the inertia the colliders give.
    void ResetInertiaTensor(BodyId body);

    bool IsSleeping(BodyId body) const;
    void Sleep(BodyId body);
    void WakeUp(BodyId body);

    // --- colliders. body none: static scenery posed in the world.
    ColliderId CreateCollider(const ColliderDesc& desc, BodyId body = {});
    void DestroyCollider(ColliderId collider);  // no exit reports for its pairs
    bool Exists(ColliderId collider) const;
    BodyId AttachedBody(ColliderId collider) const;
    // Moves the collider to another body, or to none (static at its current world pose).
    void Attach(ColliderId collider, BodyId body, const Pose& pose);
    void SetEnabled(ColliderId collider, bool enabled);  // disabling sends no exit reports
    bool IsEnabled(ColliderId collider) const;
    void SetTrigger(ColliderId collider, bool trigger);
    bool IsTrigger(ColliderId collider) const;
    void SetShape(ColliderId collider, const Shape& shape);
    void SetColliderPose(ColliderId collider, const Pose& pose);  // same frame as in the desc
    void SetScale(ColliderId collider, Vector3 scale);
    void SetMaterial(ColliderId collider, const Material& material);
    void SetColliderLayer(ColliderId collider, int layer);
    Pose ColliderWorldPose(ColliderId collider) const;
    UserHandle User(ColliderId collider) const;

    // --- joints
    JointId CreateHinge(const HingeDesc& desc);
    JointId CreateFixed(const FixedDesc& desc);
    JointId CreateConfigurable(const ConfigurableDesc& desc);
    JointId CreateSpring(const SpringDesc& desc);
    void DestroyJoint(JointId joint);  // the bodies keep their velocities
    bool Exists(JointId joint) const;
    // A broken joint no longer acts; it stays known until destroyed.
    bool IsBroken(JointId joint) const;
    UserHandle User(JointId joint) const;
    // The world point where the connected body holds the joint.
    Vector3 ConnectedAnchor(JointId joint) const;
    // Reconnects to another body (none: the world). With an automatic connected anchor the
    // anchor is worked out again from the current poses.
    void SetConnectedBody(JointId joint, BodyId connected);
    // Hinges: the current angle (degrees) and the motor and spring settings.
    float HingeAngle(JointId joint) const;
    void SetHingeMotor(JointId joint, bool use, const HingeMotor& motor);
    void SetHingeSpring(JointId joint, bool use, const HingeSpring& spring);
    void SetHingeLimits(JointId joint, bool use, const AngleLimits& limits);

    // --- queries (enabled colliders only; triggers by default)
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                      QueryFilter filter = {}) const;
    // Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                       QueryFilter filter = {}) const;
    std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                         QueryFilter filter = {}) const;
    // Colliders touching the sphere, in creation order.
    std::vector<ColliderId> OverlapSphere(Vector3 center, float radius, QueryFilter filter = {}) const;
    bool CheckSphere(Vector3 center, float radius, QueryFilter filter = {}) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace platform::physics
