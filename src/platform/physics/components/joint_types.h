/*
 * Keeps the authored values of four kinds of joint as public fields, and gives each kind a private
 * Create that makes its joint in the simulation between two bodies. Enabling a joint only enters
 * it in the PhysicsSpace; the simulation joint is made at the next step, when the body ids exist.
 */
#pragma once
// The joint kinds. Axes and anchors are in the object's frame; angles in degrees.
#include "platform/physics/components/joint.h"

namespace platform {

class HingeJoint : public Joint {
public:
    Vector3 axis = Vector3::right;
    bool useLimits = false;
    physics::AngleLimits limits;
    bool useSpring = false;
    physics::HingeSpring spring;
    bool useMotor = false;
    physics::HingeMotor motor;

    float Angle() const;
    void SetAxis(Vector3 value);
    // Flag and values travel in one call, so a limit can be switched on together with the range it
    // is to use.
    void SetLimits(bool use, physics::AngleLimits value);
    void SetSpring(bool use, physics::HingeSpring value);
    void SetMotor(bool use, physics::HingeMotor value);

private:
    // Can run more than once for one component: disabling the joint or destroying either body
    // clears its simulation id.
    physics::JointId Create(physics::World& world, physics::BodyId body, physics::BodyId connected) const override;
};

class FixedJoint : public Joint {
    physics::JointId Create(physics::World& world, physics::BodyId body, physics::BodyId connected) const override;
};

// Per-axis locked, limited or free; the ragdoll joint.
class ConfigurableJoint : public Joint {
public:
    Vector3 axis = Vector3::right;
    Vector3 secondaryAxis = Vector3::up;
    physics::Motion xMotion = physics::Motion::Locked;
    physics::Motion yMotion = physics::Motion::Locked;
    physics::Motion zMotion = physics::Motion::Locked;
    // By default the linear axes are locked and rotation is free, so the two anchors stay together
    // while the bodies turn.
    physics::Motion angularXMotion = physics::Motion::Free;
    physics::Motion angularYMotion = physics::Motion::Free;
    physics::Motion angularZMotion = physics::Motion::Free;
    float linearLimit = 0.0f;
    physics::AngleLimits twistLimits;
    float swing1Limit = 0.0f;
    float swing2Limit = 0.0f;

private:
    physics::JointId Create(physics::World& world, physics::BodyId body, physics::BodyId connected) const override;
};

class SpringJoint : public Joint {
public:
    float spring = 10.0f;
    float damper = 0.2f;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;

private:
    physics::JointId Create(physics::World& world, physics::BodyId body, physics::BodyId connected) const override;
};

} // namespace platform
