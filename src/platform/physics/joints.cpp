// Joints. Hinges are Bullet hinge constraints, fixed and configurable joints six-axis ones
// with stiff limits; hinge springs and spring joints are forces of ours, worked out before
// each step.
#include <algorithm>
#include <cmath>

#include "platform/log/console.h"
#include "platform/physics/input_checks.h"
#include "platform/physics/world_impl.h"

namespace platform::physics {
namespace {

constexpr float kDegrees = 57.29577951308232f;

// A frame whose x is axis and whose y leans towards secondary.
btTransform AxisFrame(Vector3 anchor, Vector3 axis, Vector3 secondary) {
    btVector3 x = ToBt(axis);
    // A zero axis cannot be normalised, so x stands in for it.
    if (x.length2() < 1e-10f) x = btVector3(1, 0, 0);
    x.normalize();
    btVector3 y = ToBt(secondary);
    // Taking out the part along x leaves y at a right angle to it: x (1, 0, 0) and secondary (1,
    // 1, 0) give y (0, 1, 0). If nothing is left, the two were parallel and btPlaneSpace1 picks a
    // perpendicular.
    y -= x * x.dot(y);
    if (y.length2() < 1e-10f) {
        btVector3 z;
        btPlaneSpace1(x, y, z);
    }
    y.normalize();
    const btVector3 z = x.cross(y);
    // The matrix constructor takes its values row by row; in this order x, y and z end up as the
    // columns.
    const btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
    return btTransform(basis, ToBt(anchor));
}

// How much of a limit's overshoot the solver takes back each step. Bullet's default (0.2)
// lets a limb pushed against a 20 degree limit reach 30 to 50 degrees; ragdolls need limits
// that hold, so almost all of it goes.
constexpr float kLimitErp = 0.9f;

// Axes 0 to 2 are linear and 3 to 5 angular, the latter in radians. Limits given in the wrong
// order are swapped, since a lower bound above the upper one would free the axis.
void SetMotion(btGeneric6DofSpring2Constraint& c, int axis, Motion motion, float lo, float hi) {
    switch (motion) {
        case Motion::Locked: c.setLimit(axis, 0.0f, 0.0f); break;
        case Motion::Limited: c.setLimit(axis, std::min(lo, hi), std::max(lo, hi)); break;
        case Motion::Free: c.setLimit(axis, 1.0f, -1.0f); return;  // lower above upper: no limit
    }
    c.setParam(BT_CONSTRAINT_STOP_ERP, kLimitErp, axis);
    // Zero softness, so the stop does not yield under load.
    c.setParam(BT_CONSTRAINT_STOP_CFM, 0.0f, axis);
}

void ApplyHingeSettings(btHingeConstraint& c, const HingeDesc& h, float dt) {
    if (h.useLimits) c.setLimit(std::min(h.limits.min, h.limits.max) / kDegrees, std::max(h.limits.min, h.limits.max) / kDegrees);
    else c.setLimit(1.0f, -1.0f);  // lower above upper: no limit
    // Bullet limits a motor by impulse per step, not by torque, hence the factor dt: 60 N m with a
    // step of 0.02 s gives 1.2. The result holds for that step length only.
    c.enableAngularMotor(h.useMotor, h.motor.targetVelocity / kDegrees, h.motor.force * dt);
}

// Hinges turn about their frame's z.
btTransform HingeFrame(Vector3 anchor, Vector3 axis) {
    // An axis close to vertical would be nearly parallel to up, so forward is used as the second
    // direction there.
    const btTransform x = AxisFrame(anchor, axis, std::fabs(axis.Normalized().y) < 0.9f ? Vector3::up : Vector3::forward);
    const btMatrix3x3& b = x.getBasis();
    // AxisFrame puts the axis in x, and this moves it to z. Shifting all three columns in a cycle,
    // rather than swapping two, keeps the frame right-handed.
    const btVector3 z = b.getColumn(0), xAxis = b.getColumn(1), y = b.getColumn(2);
    return btTransform(btMatrix3x3(xAxis.x(), y.x(), z.x(), xAxis.y(), y.y(), z.y(), xAxis.z(), y.z(), z.z()), ToBt(anchor));
}

} // namespace

// Repairs the caller's copy of the description in place; only a missing owning body stops
// creation. The connected body has to be settled before the automatic anchor is worked out,
// because that anchor is expressed in its frame.
bool World::Impl::PrepareJoint(JointCommon& desc, const char* kind) {
    BodyRecord* body = Find(desc.body);
    if (!body) {
        console::Warning(std::string("Physics: ") + kind + " joint " + desc.name + " has no body; not created");
        return false;
    }
    if (desc.connected == desc.body) {
        console::Warning("Physics: " + desc.name + ": a joint cannot connect a body to itself; connecting it to the world");
        desc.connected = {};
    }
    // An id that no longer finds a body ties the joint to the world, without a warning.
    if (desc.connected && !Find(desc.connected)) desc.connected = {};
    desc.anchor = CheckedVector(desc.anchor, Vector3{}, desc.name, "anchor");
    desc.connectedAnchor = CheckedVector(desc.connectedAnchor, Vector3{}, desc.name, "connected anchor");
    // The negated test also catches NaN. CheckedSize must not see every value, because it would
    // turn the infinite kUnbreakable into 0.001.
    if (!(desc.breakForce > 0.0f)) desc.breakForce = CheckedSize(desc.breakForce, desc.name, "break force");
    if (!(desc.breakTorque > 0.0f)) desc.breakTorque = CheckedSize(desc.breakTorque, desc.name, "break torque");
    if (desc.autoConnectedAnchor) {
        btTransform toConnected = btTransform::getIdentity();
        if (const BodyRecord* other = Find(desc.connected)) toConnected = BodyFrame(*other).inverse();
        // From the body's frame to the world, then into the connected body's. With unrotated
        // bodies at (0, 5, 0) and (3, 5, 0), anchor (1, 0, 0) lies at (1, 5, 0) in the world and
        // becomes (-2, 0, 0).
        desc.connectedAnchor = FromBt(toConnected * (BodyFrame(*body) * ToBt(desc.anchor)));
    }
    return true;
}

// The id is the index of the slot, so slots must keep their positions; DestroyJoint empties one
// instead of erasing it. The reference taken before the move stays valid because the record lives
// on the heap.
JointId World::Impl::AddJoint(std::unique_ptr<JointRecord> joint) {
    joint->id = JointId{static_cast<std::uint32_t>(joints.size())};
    JointRecord& record = *joint;
    joints.push_back(std::move(joint));
    Find(record.body)->joints.push_back(record.id);
    if (BodyRecord* other = Find(record.connected)) other->joints.push_back(record.id);
    if (record.kind != JointKind::Spring) BuildConstraint(record);
    // If a body is inactive the joint stays out of the world for now, but its id is returned all
    // the same.
    AddJointToWorld(record);
    return record.id;
}

namespace {

// Fills in what all kinds share. The creator must store its own settings in the record before
// AddJoint, since BuildConstraint reads them there.
std::unique_ptr<JointRecord> Record(World::Impl& impl, const JointCommon& desc, JointKind kind,
                                    const btTransform& frame) {
    auto joint = std::make_unique<JointRecord>();
    joint->kind = kind;
    joint->name = desc.name;
    joint->user = desc.user;
    joint->body = desc.body;
    joint->connected = desc.connected;
    joint->breakForce = desc.breakForce;
    joint->breakTorque = desc.breakTorque;
    joint->frameInBody = frame;
    joint->autoConnectedAnchor = desc.autoConnectedAnchor;
    // False even for automatic anchors: PrepareJoint has already written the computed one into
    // connectedAnchor.
    impl.PlaceConnectedFrame(*joint, false, desc.connectedAnchor);
    return joint;
}

} // namespace

// Expresses the joint frame in the connected body's frame at the current poses. This makes the
// present relative rotation the zero from which angles and limits are measured; a given anchor
// replaces the position but not the rotation.
void World::Impl::PlaceConnectedFrame(JointRecord& joint, bool autoAnchor, Vector3 connectedAnchor) {
    btTransform bodyToConnected = BodyFrame(*Find(joint.body));
    if (const BodyRecord* other = Find(joint.connected)) bodyToConnected = BodyFrame(*other).inverse() * bodyToConnected;
    joint.frameInConnected = bodyToConnected * joint.frameInBody;
    if (!autoAnchor) joint.frameInConnected.setOrigin(ToBt(connectedAnchor));
}

// Makes the Bullet constraint from the stored frames and settings. When it replaces an earlier
// constraint, that one is destroyed, so the joint must be out of the world first.
void World::Impl::BuildConstraint(JointRecord& joint) {
    BodyRecord& a = *Find(joint.body);
    BodyRecord* b = Find(joint.connected);
    btRigidBody& rigidB = b ? *b->rigid : btTypedConstraint::getFixedBody();
    // Bullet measures frames from the rigid body's own transform, not from the object's frame, and
    // the inverse of principal converts between them. With principal moved to (0, 1, 0) and
    // unrotated, an anchor at the object's origin becomes (0, -1, 0).
    joint.bulletFrameA = a.principal.inverse() * joint.frameInBody;
    const btTransform frameB = b ? b->principal.inverse() * joint.frameInConnected : joint.frameInConnected;
    if (joint.kind == JointKind::Hinge) {
        auto hinge = std::make_unique<btHingeConstraint>(*a.rigid, rigidB, joint.bulletFrameA, frameB, false);
        ApplyHingeSettings(*hinge, joint.hinge, lastDt);
        joint.constraint = std::move(hinge);
    } else {
        auto six = std::make_unique<btGeneric6DofSpring2Constraint>(*a.rigid, rigidB, joint.bulletFrameA, frameB, RO_XYZ);
        btGeneric6DofSpring2Constraint& c = *six;
        if (joint.kind == JointKind::Fixed) {
            for (int axis = 0; axis < 6; ++axis) c.setLimit(axis, 0.0f, 0.0f);
        } else {
            const ConfigurableDesc& d = joint.config;
            SetMotion(c, 0, d.xMotion, -d.linearLimit, d.linearLimit);
            SetMotion(c, 1, d.yMotion, -d.linearLimit, d.linearLimit);
            SetMotion(c, 2, d.zMotion, -d.linearLimit, d.linearLimit);
            SetMotion(c, 3, d.angularXMotion, d.twist.min / kDegrees, d.twist.max / kDegrees);
            SetMotion(c, 4, d.angularYMotion, -d.swing1Limit / kDegrees, d.swing1Limit / kDegrees);
            SetMotion(c, 5, d.angularZMotion, -d.swing2Limit / kDegrees, d.swing2Limit / kDegrees);
        }
        joint.constraint = std::move(six);
    }
    // One finite limit is enough to need the solver's loads. Bullet keeps a pointer to the
    // feedback inside the record, so the record must stay at its address while the constraint
    // exists.
    if (std::isfinite(joint.breakForce) || std::isfinite(joint.breakTorque)) {
        joint.constraint->setJointFeedback(&joint.feedback);
        joint.constraint->enableFeedback(true);
    }
}

// Recomputes the Bullet frames from the object-space ones, as is needed when principal changes.
// The lookup is used unchecked, which relies on DestroyJoint taking ids out of both bodies' lists.
void World::Impl::RefreshJointFrames(BodyRecord& body) {
    for (JointId id : body.joints) {
        JointRecord& joint = *Find(id);
        // Spring joints work from the object frames directly, so there is nothing to refresh.
        if (!joint.constraint) continue;
        const BodyRecord& a = *Find(joint.body);
        const BodyRecord* b = Find(joint.connected);
        joint.bulletFrameA = a.principal.inverse() * joint.frameInBody;
        const btTransform frameB = b ? b->principal.inverse() * joint.frameInConnected : joint.frameInConnected;
        if (joint.kind == JointKind::Hinge) static_cast<btHingeConstraint&>(*joint.constraint).setFrames(joint.bulletFrameA, frameB);
        else static_cast<btGeneric6DofSpring2Constraint&>(*joint.constraint).setFrames(joint.bulletFrameA, frameB);
    }
}

void World::Impl::AddJointToWorld(JointRecord& joint) {
    // Repeated calls do nothing, and a broken joint stays out even when its bodies are activated
    // again.
    if (joint.inWorld || joint.broken) return;
    const BodyRecord* a = Find(joint.body);
    const BodyRecord* b = Find(joint.connected);
    if (!a || !a->active || (joint.connected && (!b || !b->active))) return;
    // Jointed bodies do not collide with each other.
    if (joint.constraint) world->addConstraint(joint.constraint.get(), true);
    // For a spring joint this flag is the whole effect: it is what ApplySprings looks at.
    joint.inWorld = true;
}

// The record keeps its constraint, so AddJointToWorld can put the same one back.
void World::Impl::RemoveJointFromWorld(JointRecord& joint) {
    if (!joint.inWorld) return;
    if (joint.constraint) world->removeConstraint(joint.constraint.get());
    joint.inWorld = false;
}

JointId World::CreateHinge(const HingeDesc& input) {
    HingeDesc desc = input;
    if (!impl_->PrepareJoint(desc, "hinge")) return {};
    auto joint = Record(*impl_, desc, JointKind::Hinge, HingeFrame(desc.anchor, desc.axis));
    joint->hinge = desc;
    return impl_->AddJoint(std::move(joint));
}

JointId World::CreateFixed(const FixedDesc& input) {
    FixedDesc desc = input;
    if (!impl_->PrepareJoint(desc, "fixed")) return {};
    // With all six axes locked the choice of directions does not matter, so fixed ones will do.
    return impl_->AddJoint(Record(*impl_, desc, JointKind::Fixed, AxisFrame(desc.anchor, Vector3::right, Vector3::up)));
}

JointId World::CreateConfigurable(const ConfigurableDesc& input) {
    ConfigurableDesc desc = input;
    if (!impl_->PrepareJoint(desc, "configurable")) return {};
    desc.linearLimit = CheckedNonNegative(desc.linearLimit, desc.name, "linear limit");
    auto joint = Record(*impl_, desc, JointKind::Configurable, AxisFrame(desc.anchor, desc.axis, desc.secondaryAxis));
    joint->config = desc;
    return impl_->AddJoint(std::move(joint));
}

JointId World::CreateSpring(const SpringDesc& input) {
    SpringDesc desc = input;
    if (!impl_->PrepareJoint(desc, "spring")) return {};
    desc.spring = CheckedNonNegative(desc.spring, desc.name, "spring");
    desc.damper = CheckedNonNegative(desc.damper, desc.name, "damper");
    desc.minDistance = CheckedNonNegative(desc.minDistance, desc.name, "min distance");
    desc.maxDistance = CheckedNonNegative(desc.maxDistance, desc.name, "max distance");
    auto joint = Record(*impl_, desc, JointKind::Spring, AxisFrame(desc.anchor, Vector3::right, Vector3::up));
    joint->spring = desc;
    // The rest length is the distance between the anchors in the world at creation. An automatic
    // connected anchor falls on the same point as the first, giving about 0; explicit anchors at
    // the origins of bodies 2 apart give 2.
    const btVector3 pa = impl_->BodyFrame(*impl_->Find(desc.body)) * ToBt(desc.anchor);
    const BodyRecord* other = impl_->Find(desc.connected);
    const btVector3 pb = other ? impl_->BodyFrame(*other) * ToBt(desc.connectedAnchor) : ToBt(desc.connectedAnchor);
    joint->restLength = (pb - pa).length();
    return impl_->AddJoint(std::move(joint));
}

void World::DestroyJoint(JointId id) {
    Impl& impl = *impl_;
    JointRecord* joint = impl.Find(id);
    if (!joint) return;
    // The constraint must leave the world before the record that owns it is freed, and both bodies
    // must drop the id before the slot is emptied. An unknown id is ignored.
    impl.RemoveJointFromWorld(*joint);
    if (BodyRecord* a = impl.Find(joint->body)) std::erase(a->joints, id);
    if (BodyRecord* b = impl.Find(joint->connected)) std::erase(b->joints, id);
    impl.joints[id.value].reset();
}

bool World::Exists(JointId id) const { return impl_->Find(id) != nullptr; }

void World::SetConnectedBody(JointId id, BodyId connected) {
    Impl& impl = *impl_;
    JointRecord* joint = impl.Find(id);
    if (!joint) return;
    if (connected == joint->body) {
        console::Warning("Physics: " + joint->name + ": a joint cannot connect a body to itself; connecting it to the world");
        connected = {};
    }
    if (!impl.Find(connected)) connected = {};
    // A connected anchor that is not automatic keeps its numbers, now in the new body's frame.
    const Vector3 keptAnchor = FromBt(joint->frameInConnected.getOrigin());
    // Bullet would otherwise hold a pointer to the constraint that BuildConstraint replaces below.
    impl.RemoveJointFromWorld(*joint);
    if (BodyRecord* old = impl.Find(joint->connected)) std::erase(old->joints, id);
    joint->connected = connected;
    BodyRecord* other = impl.Find(connected);
    if (other) other->joints.push_back(id);
    // An automatic anchor is taken afresh from the current poses, not from those at creation.
    impl.PlaceConnectedFrame(*joint, joint->autoConnectedAnchor, keptAnchor);
    // A spring needs a new rest length for its new pair of anchors. Other kinds need a new
    // constraint, because Bullet ties one to its two rigid bodies when it is constructed.
    if (joint->kind == JointKind::Spring) {
        const btVector3 pa = impl.BodyFrame(*impl.Find(joint->body)) * joint->frameInBody.getOrigin();
        const btVector3 pb = other ? impl.BodyFrame(*other) * joint->frameInConnected.getOrigin() : joint->frameInConnected.getOrigin();
        joint->restLength = (pb - pa).length();
    } else {
        impl.BuildConstraint(*joint);
    }
    // Has no effect on a broken joint: changing the connected body does not mend it.
    impl.AddJointToWorld(*joint);
}

// A destroyed or unknown joint gives false, so true means that the joint broke and its record
// still exists.
bool World::IsBroken(JointId id) const {
    const JointRecord* joint = impl_->Find(id);
    return joint && joint->broken;
}

UserHandle World::User(JointId id) const {
    const JointRecord* joint = impl_->Find(id);
    return joint ? joint->user : 0;
}

// The result is in world space and follows the connected body. An unknown id gives the zero
// vector, which can also be a real position.
Vector3 World::ConnectedAnchor(JointId id) const {
    const JointRecord* joint = impl_->Find(id);
    if (!joint) return {};
    const btVector3 local = joint->frameInConnected.getOrigin();
    const BodyRecord* other = impl_->Find(joint->connected);
    return FromBt(other ? impl_->BodyFrame(*other) * local : local);
}

float World::HingeAngle(JointId id) const {
    const JointRecord* joint = impl_->Find(id);
    if (!joint || joint->kind != JointKind::Hinge) return 0.0f;
    // AddJoint builds a constraint for every hinge, so the angle can be read even while the joint
    // is out of the world.
    return static_cast<btHingeConstraint&>(*joint->constraint).getHingeAngle() * kDegrees;
}

namespace {

// Filters by kind as well as existence, because Reapply casts the constraint to a hinge. The
// setters ignore other ids.
JointRecord* HingeOf(World::Impl& impl, JointId id) {
    JointRecord* joint = impl.Find(id);
    return joint && joint->kind == JointKind::Hinge ? joint : nullptr;
}

void Reapply(World::Impl& impl, JointRecord& joint) {
    ApplyHingeSettings(static_cast<btHingeConstraint&>(*joint.constraint), joint.hinge, impl.lastDt);
    // Bullet does not solve sleeping bodies, so without waking them a new motor or limit would go
    // unnoticed until something else did.
    impl.Find(joint.body)->rigid->activate(true);
    if (BodyRecord* other = impl.Find(joint.connected)) other->rigid->activate(true);
}

} // namespace

void World::SetHingeMotor(JointId id, bool use, const HingeMotor& motor) {
    if (JointRecord* joint = HingeOf(*impl_, id)) {
        // Stored in the record as well as passed to Bullet, so that a constraint rebuilt by
        // SetConnectedBody gets the same settings.
        joint->hinge.useMotor = use;
        joint->hinge.motor = motor;
        Reapply(*impl_, *joint);
    }
}

void World::SetHingeSpring(JointId id, bool use, const HingeSpring& spring) {
    if (JointRecord* joint = HingeOf(*impl_, id)) {
        joint->hinge.useSpring = use;
        joint->hinge.spring = spring;
        // ApplySprings reads the new spring from the record; what this call adds is waking the
        // bodies.
        Reapply(*impl_, *joint);
    }
}

void World::SetHingeLimits(JointId id, bool use, const AngleLimits& limits) {
    if (JointRecord* joint = HingeOf(*impl_, id)) {
        joint->hinge.useLimits = use;
        joint->hinge.limits = limits;
        Reapply(*impl_, *joint);
    }
}

} // namespace platform::physics
