#include "platform/physics/world.h"

#include "platform/physics/layer_filter.h"
#include "platform/physics/world_impl.h"

namespace platform::physics {

// Layers out of range are ignored. Set(2, 5, false) clears bit 5 of rows[2] and bit 2 of rows[5],
// so Collides gives the same answer in either order.
void CollisionMatrix::Set(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
    if (collide) {
        rows[a] |= 1u << b;
        rows[b] |= 1u << a;
    } else {
        rows[a] &= ~(1u << b);
        rows[b] &= ~(1u << a);
    }
}

// The kind must match the record's real type, because BodyOf and ColliderOf cast the untyped
// pointer on its word alone. The third index is what EffectiveLayer reads.
void TagObject(btCollisionObject& object, void* record, OwnerKind kind, int layer) {
    object.setUserPointer(record);
    object.setUserIndex(static_cast<int>(kind));
    object.setUserIndex3(layer);
    // Bullet calls its contact-added callback only for pairs in which an object has this flag. The
    // other flags are kept.
    object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

namespace {
constexpr int kManifoldPool = 512;
constexpr int kAlgorithmPool = 512;
} // namespace

World::Impl::Impl(World& owner_, Vector3 gravity_) : owner(owner_), gravity(ToBt(gravity_)) {
    InstallMaterialCallback();
    // Bullet's default pools of 4 096 manifolds and 4 096 pair algorithms are written through
    // when made (~4 MB resident in every run); a level has far fewer touching pairs, and past a
    // pool Bullet takes its memory from the heap, with the same results.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kManifoldPool;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kAlgorithmPool;
    configuration = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    pairCache = std::make_unique<PartnerPairCache>();
    broadphase = std::make_unique<btDbvtBroadphase>(pairCache.get());
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get());
    world->setGravity(gravity);
    filter = std::make_unique<LayerFilter>(*this);
    world->getPairCache()->setOverlapFilterCallback(filter.get());
}

// The records are declared after the Bullet world and so are freed before it, which is why they
// are taken out here. Joints go first, as their constraints refer to the rigid bodies.
World::Impl::~Impl() {
    // Constraints and objects leave the Bullet world before their owners are freed.
    for (auto& joint : joints)
        if (joint) RemoveJointFromWorld(*joint);
    for (auto& body : bodies)
        if (body) RemoveFromWorld(*body);
    for (auto& collider : colliders)
        if (collider) RemoveStandalone(*collider);
}

// Null for ids past the end and for empty slots. A zero id finds slot 0, which holds nothing.
BodyRecord* World::Impl::Find(BodyId id) const {
    return id.value < bodies.size() ? bodies[id.value].get() : nullptr;
}
ColliderRecord* World::Impl::Find(ColliderId id) const {
    return id.value < colliders.size() ? colliders[id.value].get() : nullptr;
}
JointRecord* World::Impl::Find(JointId id) const {
    return id.value < joints.size() ? joints[id.value].get() : nullptr;
}

BodyRecord* World::Impl::BodyOf(const btCollisionObject* object) {
    if (object->getUserIndex() != static_cast<int>(OwnerKind::Body)) return nullptr;
    return static_cast<BodyRecord*>(object->getUserPointer());
}

ColliderRecord* World::Impl::ColliderOf(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() == static_cast<int>(OwnerKind::Collider))
        return static_cast<ColliderRecord*>(object->getUserPointer());
    const BodyRecord* body = BodyOf(object);
    if (!body || body->solidRecords.empty()) return nullptr;
    // A body without a compound has exactly one solid collider.
    const std::size_t index = body->compound ? static_cast<std::size_t>(childIndex) : 0;
    // A child of -1 becomes a huge index when cast, so it fails this check and gives null.
    return index < body->solidRecords.size() ? body->solidRecords[index] : nullptr;
}

void World::Impl::RefreshAabbs() {
    if (!aabbsStale) return;
    // Only bodies moved in the step. A standalone collider's bounds are set whenever it is
    // placed, so a second pass over them (each step's own pass covers everything) would find
    // them unchanged; the bodies go in Bullet's order, as that pass takes them.
    const btCollisionObjectArray& objects = world->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        if (objects[i]->getUserIndex() != static_cast<int>(OwnerKind::Collider)) world->updateSingleAabb(objects[i]);
    aabbsStale = false;
}

World::World(Vector3 gravity) : impl_(std::make_unique<Impl>(*this, gravity)) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and world.h only declares
// it.
World::~World() = default;

Vector3 World::Gravity() const { return FromBt(impl_->gravity); }

void World::SetGravity(Vector3 gravity) {
    impl_->gravity = ToBt(gravity);
    impl_->world->setGravity(impl_->gravity);
    // Bullet's setGravity writes its value into awake bodies itself, so ApplyGravity must come
    // after it to have the last word.
    for (auto& body : impl_->bodies)
        if (body) impl_->ApplyGravity(*body);
}

const CollisionMatrix& World::Matrix() const { return impl_->matrix; }

void World::SetMatrix(const CollisionMatrix& matrix) {
    impl_->matrix = matrix;
    // Pairs already in the broadphase were accepted under the old matrix, so every object is
    // marked for pairing again at the next step.
    for (auto& body : impl_->bodies)
        if (body) body->refilter = true;
    for (auto& collider : impl_->colliders)
        if (collider) collider->refilter = true;
}

const StepReports& World::Reports() const { return impl_->reports; }

void World::SetContactInterest(ContactInterest wanted) { impl_->contactInterest = std::move(wanted); }

void World::ForEachMovedBody(const std::function<void(BodyId, UserHandle, const Pose&)>& visit) const {
    for (const auto& body : impl_->bodies) {
        if (!body || !body->active || body->kinematic || !body->rigid->isActive()) continue;
        visit(body->id, body->user, FromBt(impl_->BodyFrame(*body)));
    }
}

void World::Step(float dt) {
    Impl& impl = *impl_;
    // A zero, negative or NaN dt does nothing, and the last step's reports stay as they are.
    if (!(dt > 0.0f)) return;
    impl.lastDt = dt;
    impl.reports.triggers.clear();
    impl.reports.jointBreaks.clear();
    // Layer changes: a new proxy makes the broadphase pair the object afresh.
    for (auto& body : impl.bodies) {
        if (body && body->refilter) {
            body->refilter = false;
            if (body->active) impl.world->refreshBroadphaseProxy(body->rigid.get());
        }
    }
    for (auto& collider : impl.colliders) {
        if (collider && collider->refilter) {
            collider->refilter = false;
            if (collider->inWorld) impl.world->refreshBroadphaseProxy(collider->object.get());
        }
    }
    impl.ApplySprings(dt);
    impl.PrepareBodies(dt);
    // One step of exactly dt: no sub-stepping, no interpolation.
    impl.world->stepSimulation(dt, 0, dt);
    impl.aabbsStale = true;
    // Attached triggers are collision objects of their own, which Bullet does not move with the
    // body. They are placed once the body has its new pose.
    for (auto& body : impl.bodies)
        if (body && body->active && !body->kinematic) impl.SyncAttachedTriggers(*body);
    impl.CheckBreaks(dt);
    impl.CollectReports();
}

} // namespace platform::physics
