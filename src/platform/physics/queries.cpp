// Ray casts, sphere casts and sphere overlaps.
#include <algorithm>
#include <cmath>

#include "platform/physics/world_impl.h"

namespace platform::physics {
namespace {

// Rays longer than this are cut: Bullet needs a finite end point.
constexpr float kFarthest = 1e5f;

// Triggers are told by Bullet's no-contact-response flag, so filtering needs no lookup of a
// ColliderRecord.
bool IsTriggerObject(const btCollisionObject* object) { return !object->hasContactResponse(); }

// An infinite distance gives 1e5, 250 stays 250 and 2e5 is cut to 1e5. Callers reject zero,
// negative and NaN distances first.
float Reach(float maxDistance) { return std::isfinite(maxDistance) ? std::min(maxDistance, kFarthest) : kFarthest; }

// Serves both Raycast and RaycastAll. Bullet calls addSingleResult during rayTest, and the
// fraction kept in m_closestHitFraction decides which later hits it still reports.
struct RayCollector : btCollisionWorld::RayResultCallback {
    RayCollector(const World::Impl& impl_, const QueryFilter& filter_, bool all_, float reach_)
        : impl(impl_), filter(filter_), all(all_), reach(reach_) {}
    const World::Impl& impl;
    QueryFilter filter;
    bool all;
    float reach;
    // Both ends must be set before rayTest runs, since addSingleResult interpolates between them
    // to find the hit point.
    btVector3 from, to;
    std::vector<RaycastHit> hits;

    // Replaces Bullet's own group and mask test, so the query's layers and trigger setting alone
    // decide.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return impl.PassesQuery(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound shape Bullet passes the child index in m_triangleIndex. Without shape
        // info the child is -1, which ColliderOf ignores for a body with a single solid collider.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderRecord* c = impl.ColliderOf(result.m_collisionObject, child);
        // Returning the fraction unchanged makes the ray go on as if this object had not been hit.
        if (!c) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        RaycastHit hit{FromBt(from.lerp(to, result.m_hitFraction)), FromBt(normal.normalized()),
                       result.m_hitFraction * reach, c->id, c->body, c->user};
        m_collisionObject = result.m_collisionObject;
        // The fraction stays at its starting value here, so hits behind this one are still
        // reported, in no useful order; RaycastAll sorts them.
        if (all) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        // Bullet reports only hits nearer than the stored fraction, so replacing the last one
        // leaves the nearest. With reach 100, a hit at 0.6 and then one at 0.2 leaves distance 20,
        // and one at 0.4 is no longer reported.
        hits.assign(1, hit);
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }
};

// The sweep's counterpart of RayCollector, keeping just the nearest hit. SphereCast must set reach
// before the sweep, or each distance would come out as 0.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const World::Impl& impl_, const QueryFilter& filter_) : impl(impl_), filter(filter_) {}
    const World::Impl& impl;
    QueryFilter filter;
    std::optional<RaycastHit> hit;
    float reach = 0.0f;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return impl.PassesQuery(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderRecord* c = impl.ColliderOf(result.m_hitCollisionObject, child);
        if (!c) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Despite its name, m_hitPointLocal is in world space for a convex sweep, so it is not
        // transformed. The distance is how far the sphere's centre travels: with reach 10, radius
        // 0.5 and a flat wall 3.5 ahead, the fraction is 0.3 and the distance 3.
        hit = RaycastHit{FromBt(result.m_hitPointLocal), FromBt(normal.normalized()), result.m_hitFraction * reach,
                         c->id, c->body, c->user};
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }
};

// Bullet calls this once per contact point, so one collider may be added several times;
// OverlapSphere removes the repeats.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const World::Impl& impl_, const QueryFilter& filter_, const btCollisionObject& probe_)
        : impl(impl_), filter(filter_), probe(probe_) {}
    const World::Impl& impl;
    QueryFilter filter;
    const btCollisionObject& probe;
    std::vector<ColliderId> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return impl.PassesQuery(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // Bullet also makes points for shapes that are close but still apart. A distance of
        // exactly 0 counts as touching.
        if (point.getDistance() > 0.0f) return 0.0f;
        // Bullet may hand over the pair in either order, so the probe's address tells which side
        // is the other object and which index is its compound child.
        const bool probeFirst = wrap0->getCollisionObject() == &probe;
        const btCollisionObjectWrapper* other = probeFirst ? wrap1 : wrap0;
        const ColliderRecord* c = impl.ColliderOf(other->getCollisionObject(), probeFirst ? index1 : index0);
        if (c) found.push_back(c->id);
        return 0.0f;
    }
};

} // namespace

bool World::Impl::PassesQuery(const btCollisionObject* object, const QueryFilter& filter) const {
    // The object's layer selects one bit of the mask: layer 3 passes with layers 0b1000, because 8
    // >> 3 is 1. The layer must lie in 0 to 31 for the shift to be defined.
    if (((filter.layers >> EffectiveLayer(object)) & 1u) == 0) return false;
    return filter.hitTriggers || !IsTriggerObject(object);
}

std::optional<RaycastHit> World::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                         QueryFilter filter) const {
    std::vector<RaycastHit> hits;
    const Vector3 unit = direction.Normalized();
    // The negated comparison also turns away a NaN distance, which maxDistance <= 0 would let
    // through.
    if (unit == Vector3{} || !(maxDistance > 0.0f)) return std::nullopt;
    // The ray finds its candidates through the broadphase boxes, so stale ones could hide an
    // object that has moved.
    impl_->RefreshAabbs();
    RayCollector collector(*impl_, filter, false, Reach(maxDistance));
    collector.from = ToBt(origin);
    collector.to = ToBt(origin + unit * collector.reach);
    impl_->world->rayTest(collector.from, collector.to, collector);
    if (collector.hits.empty()) return std::nullopt;
    return collector.hits.front();
}

std::vector<RaycastHit> World::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                          QueryFilter filter) const {
    const Vector3 unit = direction.Normalized();
    if (unit == Vector3{} || !(maxDistance > 0.0f)) return {};
    impl_->RefreshAabbs();
    RayCollector collector(*impl_, filter, true, Reach(maxDistance));
    collector.from = ToBt(origin);
    collector.to = ToBt(origin + unit * collector.reach);
    impl_->world->rayTest(collector.from, collector.to, collector);
    // Equal distances fall back to the collider id, so the order does not depend on how Bullet
    // walks its tree.
    std::sort(collector.hits.begin(), collector.hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
        return x.distance != y.distance ? x.distance < y.distance : x.collider < y.collider;
    });
    return std::move(collector.hits);
}

std::optional<RaycastHit> World::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                            QueryFilter filter) const {
    const Vector3 unit = direction.Normalized();
    if (unit == Vector3{} || !(maxDistance > 0.0f) || !(radius > 0.0f)) return std::nullopt;
    impl_->RefreshAabbs();
    btSphereShape sphere(radius);
    SweepCollector collector(*impl_, filter);
    collector.reach = Reach(maxDistance);
    // Both ends have the same rotation, so the sphere is moved without being turned.
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + unit * collector.reach));
    impl_->world->convexSweepTest(&sphere, from, to, collector);
    return collector.hit;
}

std::vector<ColliderId> World::OverlapSphere(Vector3 center, float radius, QueryFilter filter) const {
    if (!(radius > 0.0f)) return {};
    impl_->RefreshAabbs();
    btSphereShape sphere(radius);
    // The probe is never added to the world. contactTest works out its box from the shape and
    // transform, so both are set before the call.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCollector collector(*impl_, filter, probe);
    impl_->world->contactTest(&probe, collector);
    // unique drops only neighbouring repeats, so the sort must come first: 7, 3, 7 becomes 3, 7.
    std::sort(collector.found.begin(), collector.found.end());
    collector.found.erase(std::unique(collector.found.begin(), collector.found.end()), collector.found.end());
    return std::move(collector.found);
}

// Gathers the full overlap list rather than stopping at the first collider, so it costs as much as
// OverlapSphere.
bool World::CheckSphere(Vector3 center, float radius, QueryFilter filter) const {
    return !OverlapSphere(center, radius, filter).empty();
}

} // namespace platform::physics
