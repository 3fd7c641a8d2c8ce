#pragma once
// What components implement to hear about collisions, trigger overlaps and broken joints.
// Receivers are the enabled components of the collider's object and, when it differs, of the
// object of the rigid body the collider belongs to. Pointers in the records live for the call.
#include <vector>

#include "platform/math/vector3.h"

namespace platform {

class Collider;
class RigidBody;
class SceneObject;
class Transform;

struct CollisionContact {
    Vector3 point;   // world
    Vector3 normal;  // world, pointing towards this side
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// One touching pair as one side sees it.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    RigidBody* rigidBody = nullptr;  // its rigid body; null for static scenery
    // The other rigid body's object when there is one, else the other collider's.
    SceneObject* object = nullptr;
    Transform* transform = nullptr;
    std::vector<CollisionContact> contacts;  // empty when the pair separates
    Vector3 impulse;                         // normal impulses of the step (N s)
    Vector3 relativeVelocity;                // other minus own, before the solver ran
};

class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    virtual void OnCollisionBegin(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionEnd(const Collision&) {}
};

// `other` is the collider on the far side of the pair: the trigger for the collider entering
// it, the entering collider for the trigger.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}
};

// Called on the joint's object just before the broken joint is removed.
class JointBreakListener {
public:
    virtual ~JointBreakListener() = default;
    virtual void OnJointBroken(float force) = 0;
};

} // namespace platform
