#pragma once
// What a step tells its owner: touching pairs, trigger overlaps and broken joints.
#include <vector>

#include "platform/math/vector3.h"
#include "platform/physics/ids.h"

namespace platform::physics {

enum class Phase { Enter, Stay, Exit };

struct ContactPoint {
    Vector3 point;   // world
    Vector3 normal;  // world, pointing from b towards a
    float separation = 0.0f;  // negative when overlapping
};

// One touching pair of colliders, a before b in creation order. Reports for a given step are
// sorted by (a, b).
struct ContactReport {
    Phase phase = Phase::Enter;
    ColliderId a, b;
    BodyId bodyA, bodyB;  // attached bodies, none for static scenery
    UserHandle userA = 0, userB = 0;
    // Sum of the normal impulses the solver applied to a this step (N s).
    Vector3 impulse;
    // b's velocity minus a's at the contact pair, taken before the solver ran.
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;  // empty on Exit
};

// The same pair seen from b's side: sides swapped, normals, impulse and relative velocity turned.
ContactReport FromOtherSide(const ContactReport& report);

// A trigger and a collider overlapping it. Sorted by (trigger, other).
struct TriggerReport {
    Phase phase = Phase::Enter;
    ColliderId trigger, other;
    BodyId triggerBody, otherBody;
    UserHandle triggerUser = 0, otherUser = 0;
};

struct JointBreakReport {
    JointId joint;
    UserHandle user = 0;
    float force = 0.0f;   // constraint force when it broke (N)
    float torque = 0.0f;  // constraint torque about the anchor (N m)
};

struct StepReports {
    std::vector<ContactReport> contacts;
    std::vector<TriggerReport> triggers;
    std::vector<JointBreakReport> jointBreaks;
};

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    ColliderId collider;
    BodyId body;
    UserHandle user = 0;
};

} // namespace platform::physics
