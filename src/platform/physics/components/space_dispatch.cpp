// The listener pass after each step. Everything is looked up again by id before each call,
// so a listener may destroy, deactivate or add whatever it likes: what has gone hears nothing
// more, and the simulation's reports stay as they were until the next step.
#include <vector>

#include "platform/flow/guarded_call.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/joint.h"
#include "platform/physics/components/listeners.h"
#include "platform/physics/components/physics_space.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/transform.h"

namespace platform {

namespace {

// Also yields null when the id belongs to an entity that is not a scene object.
SceneObject* ObjectOf(EntityId id) { return dynamic_cast<SceneObject*>(FindEntity(id)); }

// Calls every enabled listener L on the object, while the object stays active.
template <class L, class Call>
void Notify(EntityId objectId, Call call) {
    SceneObject* object = ObjectOf(objectId);
    if (!object || !object->ActiveInHierarchy()) return;
    // Ids are gathered first because a listener may destroy the ones after it or add new ones.
    // Pointers could dangle, and a listener added during the calls is not called in this round.
    std::vector<EntityId> listeners;
    for (L* listener : object->GetAll<L>())
        if (auto* component = dynamic_cast<Component*>(listener)) listeners.push_back(component->Id());
    for (EntityId id : listeners) {
        // An earlier listener may have destroyed or deactivated the object, which ends the round
        // for the remaining ones. A listener that is merely disabled or gone is skipped below, and
        // the others still get their call.
        object = ObjectOf(objectId);
        if (!object || !object->ActiveInHierarchy()) return;
        auto* component = dynamic_cast<Component*>(FindEntity(id));
        if (!component || !component->IsActiveAndEnabled()) continue;
        GuardedCall(component, call, *dynamic_cast<L*>(component));
    }
}

// The collider's object and, when it differs, its body's object.
std::vector<EntityId> TargetsOf(const Collider& collider, const RigidBody* body) {
    // With a collider on a wheel object and the body on its parent car, both objects are told, the
    // wheel first. With both on one object it appears once, so its listeners are not called twice.
    std::vector<EntityId> targets{collider.Object().Id()};
    if (body && &body->Object() != &collider.Object()) targets.push_back(body->Object().Id());
    return targets;
}

Collider* ColliderOf(physics::UserHandle user) { return PhysicsSpace::Resolve<Collider>(user); }

} // namespace

// Needed when a collider goes or changes owner, since neither moves the added-components count
// that Hears relies on. An id beyond the table has no stored answer to clear.
void PhysicsSpace::ForgetHearing(physics::ColliderId id) {
    if (id.value < heard_.size()) heard_[id.value] = {};
}

// Tells whether a delivery could reach anyone, from an answer cached per collider and kind of
// listening. The answer holds while the count of added components stands still: one found at count
// 40 is worked out again at 41, whatever was added. Removing a listener does not refresh it, but a
// stale yes only costs a delivery that finds nobody.
bool PhysicsSpace::Hears(physics::ColliderId id, physics::UserHandle user, Listening what) {
    const int kind = static_cast<int>(what);
    if (id.value >= heard_.size()) heard_.resize(id.value + 1);
    // Taken after the resize above, which can move the entries and would leave an earlier
    // reference dangling.
    Hearing& entry = heard_[id.value];
    const std::uint64_t added = SceneObject::ComponentsAdded();
    if (entry.checkedAt[kind] == added) return entry.hears[kind];
    Collider* collider = ColliderOf(user);
    if (!collider) return false;  // gone: its reports are skipped, and it stays unknown
    bool hears = false;
    {
        const auto has = [what](const SceneObject& object) {
            return what == Listening::Collisions ? object.Get<CollisionListener>() != nullptr
                                                 : object.Get<TriggerListener>() != nullptr;
        };
        // Looks at the same two places TargetsOf delivers to: the collider's object and a
        // differing body's object. The two must stay in step, or a listener would be filtered out
        // before delivery.
        const RigidBody* body = collider->owner_;
        hears = has(collider->Object()) || (body && &body->Object() != &collider->Object() && has(body->Object()));
    }
    entry.checkedAt[kind] = added;
    entry.hears[kind] = hears;
    return hears;
}

// Offers each contact to both sides. Deliver treats side A as the listener's own, so for side B
// the report is turned round first.
void PhysicsSpace::DispatchContacts() {
    auto bodyOf = [this](physics::BodyId id) -> RigidBody* {
        // A listener called earlier in the pass may have removed the body, so the id is tested
        // before its user handle is read.
        if (!id || !simulation_.Exists(id)) return nullptr;
        return Resolve<RigidBody>(simulation_.User(id));
    };
    auto deliver = [&](const physics::ContactReport& report) {
        Collider* self = ColliderOf(report.userA);
        if (!self) return;
        for (EntityId target : TargetsOf(*self, bodyOf(report.bodyA))) {
            // Looked up per target: the first target's listeners may have destroyed the other side.
            Collider* own = ColliderOf(report.userA);
            Collider* other = ColliderOf(report.userB);
            // With either side gone there is no collision left to describe, so the second target
            // is not told either.
            if (!own || !other) return;
            Collision collision;
            collision.collider = other;
            collision.rigidBody = bodyOf(report.bodyB);
            // A collider belonging to a body is reported as the body's object: hitting a car's
            // wheel names the car, while collision.collider still names the wheel.
            collision.object = collision.rigidBody ? &collision.rigidBody->Object() : &other->Object();
            collision.transform = &collision.object->GetTransform();
            collision.impulse = report.impulse;
            collision.relativeVelocity = report.relativeVelocity;
            // Exit reports come with no points and a zero impulse, so the list stays empty for
            // OnCollisionEnd.
            for (const physics::ContactPoint& point : report.contacts)
                collision.contacts.push_back({point.point, point.normal, own, other});
            Notify<CollisionListener>(target, [&](CollisionListener& listener) {
                switch (report.phase) {
                case physics::Phase::Enter: listener.OnCollisionBegin(collision); break;
                case physics::Phase::Stay: listener.OnCollisionStay(collision); break;
                case physics::Phase::Exit: listener.OnCollisionEnd(collision); break;
                }
            });
        }
    };
    for (const physics::ContactReport& report : simulation_.Reports().contacts) {
        // Asked per side before anything is built, so a pair with a listener on one side only is
        // delivered to that side alone.
        if (Hears(report.a, report.userA, Listening::Collisions)) deliver(report);
        if (Hears(report.b, report.userB, Listening::Collisions)) deliver(physics::FromOtherSide(report));
    }
}

void PhysicsSpace::DispatchTriggers() {
    auto bodyOf = [this](physics::BodyId id) -> RigidBody* {
        if (!id || !simulation_.Exists(id)) return nullptr;
        return Resolve<RigidBody>(simulation_.User(id));
    };
    // Takes the two sides as separate arguments, so one function serves the trigger and, with the
    // arguments swapped, whatever touches it.
    auto deliver = [&](physics::Phase phase, physics::UserHandle selfUser, physics::BodyId selfBody,
                       physics::UserHandle otherUser) {
        Collider* self = ColliderOf(selfUser);
        if (!self) return;
        for (EntityId target : TargetsOf(*self, bodyOf(selfBody))) {
            Collider* other = ColliderOf(otherUser);
            // Both sides are resolved again for each target, because the first target's listeners
            // may have destroyed either.
            if (!ColliderOf(selfUser) || !other) return;
            Notify<TriggerListener>(target, [&](TriggerListener& listener) {
                switch (phase) {
                case physics::Phase::Enter: listener.OnTriggerBegin(*other); break;
                case physics::Phase::Stay: listener.OnTriggerStay(*other); break;
                case physics::Phase::Exit: listener.OnTriggerEnd(*other); break;
                }
            });
        }
    };
    for (const physics::TriggerReport& report : simulation_.Reports().triggers) {
        // Trigger pairs are reported whether or not anyone listens, unlike solid contacts, so this
        // test is what spares the work for unheard ones.
        if (Hears(report.trigger, report.triggerUser, Listening::Triggers))
            deliver(report.phase, report.triggerUser, report.triggerBody, report.otherUser);
        if (Hears(report.other, report.otherUser, Listening::Triggers))
            deliver(report.phase, report.otherUser, report.otherBody, report.triggerUser);
    }
}

// Listeners are told first, while the joint component still exists; then the simulation's joint
// goes, and the component last.
void PhysicsSpace::DispatchJointBreaks() {
    for (const physics::JointBreakReport& report : simulation_.Reports().jointBreaks) {
        auto* joint = Resolve<Joint>(report.user);
        if (!joint) continue;
        // Kept because a listener may destroy the component, after which the pointer must not be
        // used.
        const EntityId jointId = joint->Id();
        Notify<JointBreakListener>(joint->Object().Id(),
                                   [&](JointBreakListener& listener) { listener.OnJointBroken(report.force); });
        // The joint may already have left the simulation during the calls above.
        if (simulation_.Exists(report.joint)) simulation_.DestroyJoint(report.joint);
        joint = Resolve<Joint>(jointId.Key());
        if (!joint) continue;
        // Cleared before Destroy, so the component does not carry an id whose joint has just been
        // destroyed.
        joint->joint_ = {};
        joint->Destroy();
    }
}

} // namespace platform
