/*
 * Tells Bullet which overlapping pairs are worth keeping. needBroadphaseCollision unwraps the two
 * proxies and leaves the decision to Pairs, which asks the layer matrix first and then compares
 * what Describe finds on each side: the owning body, whether it is a trigger, and how it moves.
 */
#include "platform/physics/layer_filter.h"

namespace platform::physics {
namespace {

enum class Moves { Static, Kinematic, Dynamic };

struct Side {
    const BodyRecord* body = nullptr;
    bool trigger = false;
    Moves motion = Moves::Static;
};

Side Describe(const World::Impl& impl, const btCollisionObject* object) {
    Side side;
    if (object->getUserIndex() == static_cast<int>(OwnerKind::Body)) {
        side.body = World::Impl::BodyOf(object);
    } else if (const ColliderRecord* collider = World::Impl::ColliderOf(object, -1)) {
        side.trigger = collider->trigger;
        side.body = impl.Find(collider->body);
    }
    // A side without a body stays Static.
    if (side.body) side.motion = side.body->kinematic ? Moves::Kinematic : Moves::Dynamic;
    return side;
}

} // namespace

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    return Pairs(static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                 static_cast<const btCollisionObject*>(proxy1->m_clientObject));
}

bool LayerFilter::Pairs(const btCollisionObject* a, const btCollisionObject* b) const {
    if (!impl_.matrix.Collides(impl_.EffectiveLayer(a), impl_.EffectiveLayer(b))) return false;
    const Side sa = Describe(impl_, a);
    const Side sb = Describe(impl_, b);
    if (sa.body && sa.body == sb.body) return false;  // a body's own trigger and shape
    // A body with no solid collider has nothing to touch with (its triggers are objects of their own).
    if ((!sa.trigger && sa.body && sa.body->solidRecords.empty()) || (!sb.trigger && sb.body && sb.body->solidRecords.empty()))
        return false;
    // With a trigger involved, one body of either sort is enough, so a kinematic body can set off
    // a static trigger.
    if (sa.trigger || sb.trigger) return sa.body || sb.body;
    // Static and kinematic sides do not respond to contacts, so without a dynamic one the pair is
    // dropped.
    return sa.motion == Moves::Dynamic || sb.motion == Moves::Dynamic;
}

} // namespace platform::physics
