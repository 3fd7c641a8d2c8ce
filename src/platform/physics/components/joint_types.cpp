/*
 * Turns the authored settings of each joint type into a description and has the physics world
 * create the joint from it. Every Create first fills the shared part through Common and then adds
 * its own fields. The hinge can also change limits, spring and motor on a live joint, but a new
 * axis needs a rebuild.
 */
#include "platform/physics/components/joint_types.h"

#include "platform/physics/world.h"

namespace platform {

physics::JointId HingeJoint::Create(physics::World& world, physics::BodyId body, physics::BodyId connected) const {
    physics::HingeDesc desc;
    // Assigning through the base reference overwrites the shared part only; the hinge's own fields
    // keep their defaults until set below.
    static_cast<physics::JointCommon&>(desc) = Common(body, connected);
    desc.axis = axis;
    desc.useLimits = useLimits;
    desc.limits = limits;
    desc.useSpring = useSpring;
    desc.spring = spring;
    desc.useMotor = useMotor;
    desc.motor = motor;
    return world.CreateHinge(desc);
}

float HingeJoint::Angle() const {
    auto* sim = Simulation();
    // Zero also stands for a joint that is not simulated yet, so it does not prove the hinge is at
    // rest.
    return sim ? sim->HingeAngle(JointId()) : 0.0f;
}

void HingeJoint::SetAxis(Vector3 value) {
    axis = value;
    Rebuild();
}

void HingeJoint::SetLimits(bool use, physics::AngleLimits value) {
    // Stored even when the joint is live, because a later rebuild reads these fields again in
    // Create.
    useLimits = use;
    limits = value;
    if (auto* sim = Simulation()) sim->SetHingeLimits(JointId(), use, value);
}

void HingeJoint::SetSpring(bool use, physics::HingeSpring value) {
    useSpring = use;
    spring = value;
    if (auto* sim = Simulation()) sim->SetHingeSpring(JointId(), use, value);
}

void HingeJoint::SetMotor(bool use, physics::HingeMotor value) {
    useMotor = use;
    motor = value;
    if (auto* sim = Simulation()) sim->SetHingeMotor(JointId(), use, value);
}

physics::JointId FixedJoint::Create(physics::World& world, physics::BodyId body, physics::BodyId connected) const {
    physics::FixedDesc desc;
    static_cast<physics::JointCommon&>(desc) = Common(body, connected);
    return world.CreateFixed(desc);
}

physics::JointId ConfigurableJoint::Create(physics::World& world, physics::BodyId body,
                                           physics::BodyId connected) const {
    physics::ConfigurableDesc desc;
    static_cast<physics::JointCommon&>(desc) = Common(body, connected);
    desc.axis = axis;
    desc.secondaryAxis = secondaryAxis;
    desc.xMotion = xMotion;
    desc.yMotion = yMotion;
    desc.zMotion = zMotion;
    desc.angularXMotion = angularXMotion;
    desc.angularYMotion = angularYMotion;
    desc.angularZMotion = angularZMotion;
    desc.linearLimit = linearLimit;
    // The twist range has a lower and an upper end of its own, while each swing has a single
    // limit.
    desc.twist = twistLimits;
    desc.swing1Limit = swing1Limit;
    desc.swing2Limit = swing2Limit;
    return world.CreateConfigurable(desc);
}

physics::JointId SpringJoint::Create(physics::World& world, physics::BodyId body, physics::BodyId connected) const {
    physics::SpringDesc desc;
    static_cast<physics::JointCommon&>(desc) = Common(body, connected);
    // Copied once at creation, so a later change to these fields reaches the simulation only when
    // the joint is made again.
    desc.spring = spring;
    desc.damper = damper;
    desc.minDistance = minDistance;
    desc.maxDistance = maxDistance;
    return world.CreateSpring(desc);
}

} // namespace platform
