// What joints do each step besides their Bullet constraints: hinge springs and spring joints
// push before the step, and constraint loads are checked against break limits after it.
#include <cmath>

#include "platform/physics/world_impl.h"

namespace platform::physics {
namespace {

constexpr float kDegrees = 57.29577951308232f;

} // namespace

// Walks the slots in id order. A destroyed joint leaves an empty slot, so each one is tested
// before use.
void World::Impl::ApplySprings(float) {
    for (auto& slot : joints) {
        if (slot && slot->kind == JointKind::Hinge && slot->inWorld && slot->hinge.useSpring) {
            JointRecord& joint = *slot;
            auto& hinge = static_cast<btHingeConstraint&>(*joint.constraint);
            const BodyRecord& a = *Find(joint.body);
            const BodyRecord* b = Find(joint.connected);
            // Column 2 is the frame's z, the axis a Bullet hinge turns about, rotated here into
            // world space.
            const btVector3 axis = a.rigid->getWorldTransform().getBasis() * joint.bulletFrameA.getBasis().getColumn(2);
            const btVector3 spinB = b ? b->rigid->getAngularVelocity() : btVector3(0, 0, 0);
            const btScalar angle = hinge.getHingeAngle();
            const btScalar rate = (a.rigid->getAngularVelocity() - spinB).dot(axis);
            const HingeSpring& spring = joint.hinge.spring;
            // Angle and rate are in radians, so spring is torque per radian. With spring 10,
            // target 30 degrees, angle 0 and no spin, the torque is 10 * 0.5236 = 5.236.
            const btScalar torque = -spring.spring * (angle - spring.targetPosition / kDegrees) - spring.damper * rate;
            owner.AddTorque(joint.body, FromBt(axis * torque));
            if (b) owner.AddTorque(joint.connected, FromBt(axis * -torque));
            continue;
        }
        if (!slot || slot->kind != JointKind::Spring || !slot->inWorld) continue;
        JointRecord& joint = *slot;
        const BodyRecord& a = *Find(joint.body);
        const BodyRecord* b = Find(joint.connected);
        // Both anchors are brought into world space. Without a connected body the stored frame is
        // already a world one.
        const btVector3 pa = BodyFrame(a) * joint.frameInBody.getOrigin();
        const btVector3 pb = b ? BodyFrame(*b) * joint.frameInConnected.getOrigin() : joint.frameInConnected.getOrigin();
        const btVector3 between = pb - pa;
        const btScalar distance = between.length();
        // Coinciding anchors give no direction to push along, and the division below would blow
        // up.
        if (distance < 1e-6f) continue;
        const btVector3 direction = between / distance;
        const btScalar stretch = distance - joint.restLength;
        btScalar excess = 0.0f;
        // Positive when too far apart, negative when too close. With rest length 2, minDistance
        // 0.5 and maxDistance 0.25, a distance of 2.5 gives 0.25, a distance of 1 gives -0.5, and
        // 2.1 lies in the slack band, where damping is off as well.
        if (stretch > joint.spring.maxDistance) excess = stretch - joint.spring.maxDistance;
        else if (stretch < -joint.spring.minDistance) excess = stretch + joint.spring.minDistance;
        if (excess == 0.0f) continue;
        // Bullet expects the point as an offset from the centre of mass, in world axes.
        const btVector3 va = a.rigid->getVelocityInLocalPoint(pa - a.rigid->getCenterOfMassPosition());
        const btVector3 vb = b ? b->rigid->getVelocityInLocalPoint(pb - b->rigid->getCenterOfMassPosition()) : btVector3(0, 0, 0);
        // A positive magnitude pulls the anchors together. Anchors moving apart raise it, and
        // closing ones lower it.
        const btScalar magnitude = joint.spring.spring * excess + joint.spring.damper * (vb - va).dot(direction);
        const btVector3 force = direction * magnitude;
        // Spring joints have no constraint for CheckBreaks to read, so their limit is tested here,
        // before the force is applied. Only breakForce counts, and the report carries zero torque.
        if (std::fabs(magnitude) > joint.breakForce) {
            joint.broken = true;
            RemoveJointFromWorld(joint);
            reports.jointBreaks.push_back({joint.id, joint.user, std::fabs(magnitude), 0.0f});
            continue;
        }
        owner.AddForceAtPosition(joint.body, FromBt(force), FromBt(pa));
        if (b) owner.AddForceAtPosition(joint.connected, FromBt(-force), FromBt(pb));
    }
}

void World::Impl::CheckBreaks(float) {
    for (auto& slot : joints) {
        // Feedback is on just for joints that BuildConstraint gave a finite limit.
        if (!slot || !slot->inWorld || !slot->constraint || !slot->constraint->needsFeedback()) continue;
        JointRecord& joint = *slot;
        const btRigidBody& rigidA = *Find(joint.body)->rigid;
        const btVector3 force = joint.feedback.m_appliedForceBodyA;
        const btVector3 anchor = rigidA.getWorldTransform() * joint.bulletFrameA.getOrigin();
        // The solver reports torque about A's centre of mass; the joint's own part is what is left
        // after taking out the moment of the anchor force.
        const btVector3 torque =
            joint.feedback.m_appliedTorqueBodyA - (anchor - rigidA.getCenterOfMassPosition()).cross(force);
        const float f = force.length();
        const float t = torque.length();
        // An infinite limit cannot be exceeded, so a joint with one finite limit breaks on that
        // one alone. The record stays in its slot, which lets IsBroken answer afterwards.
        if (f > joint.breakForce || t > joint.breakTorque) {
            RemoveJointFromWorld(joint);
            joint.broken = true;
            reports.jointBreaks.push_back({joint.id, joint.user, f, t});
        }
    }
}

} // namespace platform::physics
