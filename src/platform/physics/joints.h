#pragma once
// Joints between a body and another body or the world. Anchors and axes are in the owning
// body's own frame (the object's frame, not the centre of mass); angles are degrees.
#include <limits>
#include <string>

#include "platform/math/vector3.h"
#include "platform/physics/ids.h"

namespace platform::physics {

inline constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

struct JointCommon {
    std::string name;  // for warnings
    BodyId body;       // the body the joint sits on
    BodyId connected;  // none: the world
    Vector3 anchor;
    // Where the anchor sits in the connected body's frame (the world's when none). With
    // autoConnectedAnchor it is worked out from the current poses when the joint is made.
    bool autoConnectedAnchor = true;
    Vector3 connectedAnchor;
    // Constraint force (N) and torque (N m) past which the joint breaks.
    float breakForce = kUnbreakable;
    float breakTorque = kUnbreakable;
    UserHandle user = 0;
};

struct AngleLimits {
    float min = 0.0f;
    float max = 0.0f;
};

// Pulls the hinge angle towards targetPosition.
struct HingeSpring {
    float spring = 0.0f;
    float damper = 0.0f;
    float targetPosition = 0.0f;
};

// Drives the hinge at targetVelocity (degrees per second) with at most force (N m).
struct HingeMotor {
    float targetVelocity = 0.0f;
    float force = 0.0f;
};

struct HingeDesc : JointCommon {
    Vector3 axis = Vector3::right;
    bool useLimits = false;
    AngleLimits limits;
    bool useSpring = false;
    HingeSpring spring;
    bool useMotor = false;
    HingeMotor motor;
};

struct FixedDesc : JointCommon {};

enum class Motion { Locked, Limited, Free };

// Six degrees of freedom, each locked, limited or free, in the frame spanned by axis (x, the
// twist axis) and secondaryAxis (y). Linear limits are one distance for all limited axes;
// angular ones are a twist range about x and swing limits about y and z.
struct ConfigurableDesc : JointCommon {
    Vector3 axis = Vector3::right;
    Vector3 secondaryAxis = Vector3::up;
    Motion xMotion = Motion::Locked;
    Motion yMotion = Motion::Locked;
    Motion zMotion = Motion::Locked;
    Motion angularXMotion = Motion::Free;
    Motion angularYMotion = Motion::Free;
    Motion angularZMotion = Motion::Free;
    float linearLimit = 0.0f;
    AngleLimits twist;        // about x
    float swing1Limit = 0.0f; // about y, symmetric
    float swing2Limit = 0.0f; // about z, symmetric
};

// Keeps the anchors near the distance they had when the joint was made, like a spring with a
// slack band [minDistance, maxDistance] around that rest length.
struct SpringDesc : JointCommon {
    float spring = 10.0f;
    float damper = 0.2f;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
};

} // namespace platform::physics
