// Colliders: their Bullet shapes, standalone objects, and moves between bodies.
#include <algorithm>
#include <cmath>

#include "platform/physics/input_checks.h"
#include "platform/physics/world_impl.h"

namespace platform::physics {
namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Hulls get a thin margin: Bullet's default would swell small fragments visibly.
constexpr float kHullMargin = 0.01f;

} // namespace

// Assigning c.bullet frees the previous shape, so no Bullet object or compound may still point at
// it when this is called; Reshape sees to that.
void World::Impl::BuildBulletShape(ColliderRecord& c) {
    const Vector3 scale = Abs(CheckedVector(c.scale, Vector3::one, c.name, "scale"));
    const Shape& s = c.shape;
    const Vector3 center = CheckedVector(s.center, Vector3{}, c.name, "centre");
    // Bullet shapes are centred on their own origin, so the scaled centre is kept apart as a pure
    // translation: a centre of x = 1 at scale 2 gives an offset of 2.
    c.shapeOffset = btTransform(btQuaternion::getIdentity(), ToBt(Scale(center, scale)));
    switch (s.kind) {
        case ShapeKind::Box: {
            const Vector3 size = Scale(s.size, scale);
            // Sizes are checked after scaling, so a zero scale is caught as well as a zero size.
            // Bullet takes half extents, hence the 0.5.
            c.bullet = std::make_unique<btBoxShape>(btVector3(CheckedSize(size.x, c.name, "box width") * 0.5f,
                                                              CheckedSize(size.y, c.name, "box height") * 0.5f,
                                                              CheckedSize(size.z, c.name, "box depth") * 0.5f));
            break;
        }
        case ShapeKind::Sphere: {
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1,
            // 3, 2) becomes 1.5.
            const float factor = std::max({scale.x, scale.y, scale.z});
            c.bullet = std::make_unique<btSphereShape>(CheckedSize(s.radius * factor, c.name, "sphere radius"));
            break;
        }
        case ShapeKind::Capsule: {
            const int axis = std::clamp(s.direction, 0, 2);
            // The radius follows the larger of the two scales across the axis, while the height
            // follows the scale along it.
            const float across = axis == 0 ? std::max(scale.y, scale.z)
                                 : axis == 1 ? std::max(scale.x, scale.z)
                                             : std::max(scale.x, scale.y);
            const float radius = CheckedSize(s.radius * across, c.name, "capsule radius");
            const float height = CheckedSize(s.height * scale[axis], c.name, "capsule height");
            // Height 2 with radius 0.5 leaves 1 between the caps. A height below twice the radius
            // gives 0, and the capsule turns into a sphere.
            const float between = std::max(height - 2.0f * radius, 0.0f);  // Bullet's height: between the caps
            if (axis == 0) c.bullet = std::make_unique<btCapsuleShapeX>(radius, between);
            else if (axis == 1) c.bullet = std::make_unique<btCapsuleShape>(radius, between);
            else c.bullet = std::make_unique<btCapsuleShapeZ>(radius, between);
            break;
        }
        case ShapeKind::ConvexMesh: {
            auto hull = std::make_unique<btConvexHullShape>();
            // The scale is baked into the points. Passing false puts off the bounds update, which
            // is then done once after the loop.
            for (Vector3 p : s.points) hull->addPoint(ToBt(Scale(CheckedVector(p, Vector3{}, c.name, "mesh point"), scale)), false);
            hull->recalcLocalAabb();
            // With no points both corners stay at zero, so the test below picks the small sphere
            // and the collider still gets a usable shape.
            btVector3 lo(0, 0, 0), hi(0, 0, 0);
            if (!s.points.empty()) hull->getAabb(btTransform::getIdentity(), lo, hi);
            if ((hi - lo).length() < kMinSize) {
                // Called for the warning alone; the size it returns is dropped.
                CheckedSize(0.0f, c.name, "mesh extent");
                c.bullet = std::make_unique<btSphereShape>(kMinSize);
                break;
            }
            hull->setMargin(kHullMargin);
            // Drops points inside the hull, which leaves Bullet fewer to search in each support
            // query.
            hull->optimizeConvexHull();
            c.bullet = std::move(hull);
            break;
        }
    }
}

// The offset is applied inside the collider's pose and so turns with it: a centre of (1, 0, 0)
// under a quarter turn about z ends up at (0, 1, 0) from the collider's position.
btTransform World::Impl::LocalShapeFrame(const ColliderRecord& c) const { return ToBt(c.pose) * c.shapeOffset; }

// Needs c.object to exist. The pose is taken as a body-local one when a body is attached and as a
// world one otherwise.
void World::Impl::PlaceStandalone(ColliderRecord& c) {
    btTransform frame = LocalShapeFrame(c);
    if (const BodyRecord* body = Find(c.body)) frame = BodyFrame(*body) * frame;
    c.object->setWorldTransform(frame);
    c.object->setInterpolationWorldTransform(frame);
    // Only an object in the world has a broadphase proxy whose bounds can be updated.
    if (c.inWorld) world->updateSingleAabb(c.object.get());
}

// Brings the Bullet object in line with the record, whatever state it was in. The setters change
// the record first and then call this, and repeated calls settle on the same result.
void World::Impl::UpdateStandalone(ColliderRecord& c) {
    const BodyRecord* body = Find(c.body);
    const bool wanted = Standalone(c) && c.enabled && (!body || body->active);
    if (!wanted) {
        RemoveStandalone(c);
        return;
    }
    if (!c.object) c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.bullet.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // Overlaps are still detected, but the solver pushes nothing apart.
    if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    TagObject(*c.object, &c, OwnerKind::Collider, c.layer);
    c.object->setFriction(c.material.friction);
    c.object->setRestitution(c.material.bounciness);
    // Placed before it is added, because Bullet works out the proxy's bounds from the transform at
    // that moment.
    PlaceStandalone(c);
    if (c.inWorld) {
        // A change of shape or flags makes the pairs cached for the old proxy stale.
        world->refreshBroadphaseProxy(c.object.get());
        world->updateSingleAabb(c.object.get());
    } else {
        // These filter bits do not separate layers; the layer is carried on the object itself by
        // TagObject.
        world->addCollisionObject(c.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        c.inWorld = true;
    }
}

// Takes the object out of the world but keeps it allocated, so UpdateStandalone can add it again
// later.
void World::Impl::RemoveStandalone(ColliderRecord& c) {
    if (!c.inWorld) return;
    world->removeCollisionObject(c.object.get());
    c.inWorld = false;
}

// Removes the remembered pairs with this collider on either side, without reporting an end of
// contact here.
void World::Impl::ForgetPairs(ColliderId id) {
    std::erase_if(pairs, [id](const PairState& p) { return p.a == id || p.b == id; });
}

ColliderId World::CreateCollider(const ColliderDesc& desc, BodyId bodyId) {
    Impl& impl = *impl_;
    BodyRecord* body = impl.Find(bodyId);
    auto collider = std::make_unique<ColliderRecord>();
    // The id is the index the record is about to take. Destroyed slots are emptied but not reused,
    // so ids keep rising and an old one cannot come to mean another collider.
    collider->id = ColliderId{static_cast<std::uint32_t>(impl.colliders.size())};
    collider->name = desc.name;
    collider->user = desc.user;
    collider->shape = desc.shape;
    collider->pose = CheckedPose(desc.pose, Pose{}, desc.name);
    collider->scale = desc.scale;
    collider->trigger = desc.trigger;
    collider->enabled = desc.enabled;
    collider->material = desc.material;
    collider->layer = std::clamp(desc.layer, 0, kLayerCount - 1);
    collider->body = body ? bodyId : BodyId{};
    impl.BuildBulletShape(*collider);
    // Still valid after the move below, since the record lives on the heap and only its owning
    // pointer changes hands.
    ColliderRecord& record = *collider;
    impl.colliders.push_back(std::move(collider));
    if (body) {
        // Appending keeps the list in ascending order, as the new id is the highest so far. Attach
        // relies on that order for its binary search.
        body->colliders.push_back(record.id);
        // The record must already be in impl.colliders, because RebuildShape looks colliders up by
        // id. Triggers add nothing to a body's shape or mass.
        if (!record.trigger) impl.RebuildShape(*body);
    }
    impl.UpdateStandalone(record);
    return record.id;
}

void World::DestroyCollider(ColliderId id) {
    Impl& impl = *impl_;
    ColliderRecord* c = impl.Find(id);
    if (!c) return;
    impl.ForgetPairs(id);
    impl.RemoveStandalone(*c);
    if (BodyRecord* body = impl.Find(c->body)) {
        std::erase(body->colliders, id);
        const bool wasSolid = std::find(body->solids.begin(), body->solids.end(), id) != body->solids.end();
        if (wasSolid) {
            // Keep the body from pointing at the collider we free below.
            std::erase(body->solids, id);
            std::erase(body->solidRecords, c);
            impl.RebuildShape(*body);
        }
    }
    // Freed last, once neither the standalone object nor the body's shape refers to it. The empty
    // slot stays so that other ids keep their index.
    impl.colliders[id.value].reset();
}

bool World::Exists(ColliderId id) const { return impl_->Find(id) != nullptr; }

BodyId World::AttachedBody(ColliderId id) const {
    const ColliderRecord* c = impl_->Find(id);
    return c ? c->body : BodyId{};
}

// An unknown body detaches the collider, and the pose is then a world pose; otherwise it is
// relative to the new body.
void World::Attach(ColliderId id, BodyId bodyId, const Pose& pose) {
    Impl& impl = *impl_;
    ColliderRecord* c = impl.Find(id);
    if (!c) return;
    impl.ForgetPairs(id);
    BodyRecord* old = impl.Find(c->body);
    if (old) {
        std::erase(old->colliders, id);
    }
    BodyRecord* target = impl.Find(bodyId);
    c->body = target ? bodyId : BodyId{};
    c->pose = CheckedPose(pose, c->pose, c->name);
    if (target) {
        // Insertion by id makes the order of compound children independent of the order of
        // attaching: 5 put into {2, 7} gives {2, 5, 7}.
        auto at = std::lower_bound(target->colliders.begin(), target->colliders.end(), id);
        target->colliders.insert(at, id);
    }
    // Done before the rebuilds, so a collider that stops being standalone has left the world when
    // its body takes up the shape.
    impl.UpdateStandalone(*c);
    if (old) impl.RebuildShape(*old);
    if (target) impl.RebuildShape(*target);
}

void World::SetEnabled(ColliderId id, bool enabled) {
    Impl& impl = *impl_;
    ColliderRecord* c = impl.Find(id);
    // An unchanged state returns early, which spares the remembered pairs and avoids waking the
    // body through a rebuild.
    if (!c || c->enabled == enabled) return;
    c->enabled = enabled;
    impl.ForgetPairs(id);
    impl.UpdateStandalone(*c);
    if (BodyRecord* body = impl.Find(c->body); body && !c->trigger) impl.RebuildShape(*body);
}

bool World::IsEnabled(ColliderId id) const {
    const ColliderRecord* c = impl_->Find(id);
    return c && c->enabled;
}

void World::SetTrigger(ColliderId id, bool trigger) {
    Impl& impl = *impl_;
    ColliderRecord* c = impl.Find(id);
    if (!c || c->trigger == trigger) return;
    c->trigger = trigger;
    impl.ForgetPairs(id);
    impl.UpdateStandalone(*c);
    // Needed in both directions, as the collider either joins or leaves the body's solids, and
    // centre of mass and inertia change with it.
    if (BodyRecord* body = impl.Find(c->body)) impl.RebuildShape(*body);
}

bool World::IsTrigger(ColliderId id) const {
    const ColliderRecord* c = impl_->Find(id);
    return c && c->trigger;
}

namespace {

// After a shape or scale change the collider needs a new Bullet shape and its owner a rebuild.
void Reshape(World::Impl& impl, ColliderRecord& c) {
    BodyRecord* body = impl.Find(c.body);
    const bool solidInBody = body && !c.trigger;
    // The old shape must leave Bullet before it is freed.
    if (c.inWorld) impl.RemoveStandalone(c);
    // The body must let go of the old shape too. It gets the empty shape, a proxy refresh drops
    // pairs built on the old one, and the compound goes because it holds raw pointers to its
    // children.
    if (solidInBody) {
        std::erase(body->solids, c.id);
        std::erase(body->solidRecords, &c);
        body->rigid->setCollisionShape(&body->empty);
        if (body->rigid->isInWorld()) impl.world->refreshBroadphaseProxy(body->rigid.get());
        body->compound.reset();
    }
    impl.BuildBulletShape(c);
    impl.UpdateStandalone(c);
    // Puts the collider back into solids and solidRecords with its new shape.
    if (solidInBody) impl.RebuildShape(*body);
}

} // namespace

void World::SetShape(ColliderId id, const Shape& shape) {
    ColliderRecord* c = impl_->Find(id);
    if (!c) return;
    c->shape = shape;
    Reshape(*impl_, *c);
}

void World::SetScale(ColliderId id, Vector3 scale) {
    ColliderRecord* c = impl_->Find(id);
    if (!c) return;
    c->scale = scale;
    Reshape(*impl_, *c);
}

void World::SetColliderPose(ColliderId id, const Pose& pose) {
    Impl& impl = *impl_;
    ColliderRecord* c = impl.Find(id);
    if (!c) return;
    c->pose = CheckedPose(pose, c->pose, c->name);
    // A standalone object only has to be moved. Inside a body the pose decides the child's offset
    // and the centre of mass, so the whole shape is rebuilt.
    if (impl.Standalone(*c)) {
        if (c->object) impl.PlaceStandalone(*c);
    } else if (BodyRecord* body = impl.Find(c->body)) {
        impl.RebuildShape(*body);
    }
}

void World::SetMaterial(ColliderId id, const Material& material) {
    ColliderRecord* c = impl_->Find(id);
    if (c) c->material = material;
}

void World::SetColliderLayer(ColliderId id, int layer) {
    ColliderRecord* c = impl_->Find(id);
    if (!c) return;
    c->layer = std::clamp(layer, 0, kLayerCount - 1);
    // Only standalone colliders have an object of their own; for the rest the layer is changed on
    // the record alone.
    if (c->object) c->object->setUserIndex3(c->layer);
    c->refilter = true;
}

Pose World::ColliderWorldPose(ColliderId id) const {
    const ColliderRecord* c = impl_->Find(id);
    if (!c) return {};
    // Leaves shapeOffset out, so the result is the collider's own frame and not the middle of its
    // shape.
    btTransform frame = ToBt(c->pose);
    if (const BodyRecord* body = impl_->Find(c->body)) frame = impl_->BodyFrame(*body) * frame;
    return FromBt(frame);
}

UserHandle World::User(ColliderId id) const {
    const ColliderRecord* c = impl_->Find(id);
    return c ? c->user : 0;
}

} // namespace platform::physics
