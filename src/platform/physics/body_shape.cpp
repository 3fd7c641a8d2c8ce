// A body's Bullet shape, centre of mass and inertia, worked out from its solid colliders.
#include <algorithm>

#include "platform/physics/world_impl.h"

namespace platform::physics {

// Runs after solids is filled, since it measures each solid's Bullet shape. With discrete
// detection, or no solids, both values go to zero, which turns Bullet's swept test off again after
// an earlier setting.
void World::Impl::ApplyDetection(BodyRecord& body) {
    if (body.detection == Detection::Discrete || body.solids.empty()) {
        body.rigid->setCcdMotionThreshold(0.0f);
        body.rigid->setCcdSweptSphereRadius(0.0f);
        return;
    }
    // Sweep a sphere that fits inside the thinnest solid part: moving further than that in one
    // step is what discrete detection can miss.
    float inner = 1e30f;
    for (ColliderId id : body.solids) {
        const ColliderRecord& c = *Find(id);
        btVector3 center;
        btScalar radius;
        c.bullet->getBoundingSphere(center, radius);
        float fit = radius;
        // A bounding sphere reaches a box's corners, so it would be far too large for a thin
        // plate. Half extents of 1, 0.5 and 0.1 give a fit of 0.1, hence a threshold of 0.05 and a
        // swept radius of 0.09.
        if (const auto* box = dynamic_cast<const btBoxShape*>(c.bullet.get())) {
            const btVector3 half = box->getHalfExtentsWithMargin();
            fit = std::min({half.x(), half.y(), half.z()});
        } else if (const auto* capsule = dynamic_cast<const btCapsuleShape*>(c.bullet.get())) {
            fit = capsule->getRadius();
        }
        inner = std::min(inner, fit);
    }
    body.rigid->setCcdMotionThreshold(inner * 0.5f);
    body.rigid->setCcdSweptSphereRadius(inner * 0.9f);
}

void World::Impl::ApplyMassProperties(BodyRecord& body) {
    btRigidBody& rigid = *body.rigid;
    // Zero mass gives Bullet an inverse mass of zero, so forces and contacts cannot push a
    // kinematic body.
    if (body.kinematic) {
        rigid.setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        // Inertia grows linearly with mass, so a new mass needs no new shape: 1/6 per kilogram at
        // 3 kg gives 0.5.
        rigid.setMassProps(body.mass, body.inertiaPerKg * body.mass);
    }
    rigid.updateInertiaTensor();
    ApplyGravity(body);
}

void World::Impl::RebuildShape(BodyRecord& body) {
    // Read before principal is overwritten. The owner's frame has to stay where it is while the
    // centre of mass inside it moves.
    const btTransform frame = BodyFrame(body);
    body.solids.clear();
    for (ColliderId id : body.colliders) {
        const ColliderRecord& c = *Find(id);
        if (c.enabled && !c.trigger) body.solids.push_back(id);
    }
    body.solidRecords.clear();
    // Holds raw record pointers in the same order as solids, so a collider must leave both lists
    // before it is freed.
    for (ColliderId id : body.solids) body.solidRecords.push_back(Find(id));
    // The old compound stays alive until Bullet has let go of the pairs built on it.
    std::unique_ptr<btCompoundShape> oldCompound = std::move(body.compound);
    btCollisionShape* shape = &body.empty;
    body.principal.setIdentity();
    // The value for a one-metre cube of 1 kg, (1 + 1) / 12 = 1/6, which keeps a body without
    // solids able to turn.
    body.inertiaPerKg = btVector3(1.0f / 6, 1.0f / 6, 1.0f / 6);
    if (body.solids.size() == 1 && !body.customCenter) {
        // One shape: the body sits at its centre, no compound needed.
        const ColliderRecord& c = *Find(body.solids[0]);
        shape = c.bullet.get();
        body.principal = LocalShapeFrame(c);
        btVector3 inertia;
        c.bullet->calculateLocalInertia(1.0f, inertia);
        body.inertiaPerKg = inertia;
    } else if (!body.solids.empty()) {
        body.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.solids.size()));
        std::vector<btScalar> masses;
        btScalar total = 0.0f;
        for (ColliderId id : body.solids) {
            const ColliderRecord& c = *Find(id);
            body.compound->addChildShape(LocalShapeFrame(c), c.bullet.get());
            btVector3 center;
            btScalar radius;
            c.bullet->getBoundingSphere(center, radius);
            btVector3 lo, hi;
            c.bullet->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 extent = hi - lo;
            // Mass is shared out by bounding box volume, so a sphere of radius 0.5 weighs as much
            // as a unit cube. The floor keeps the total above zero for the division below.
            masses.push_back(std::max(extent.x() * extent.y() * extent.z(), 1e-9f));
            total += masses.back();
        }
        for (btScalar& m : masses) m /= total;  // fractions of one kilogram
        btTransform principal;
        btVector3 inertia;
        // Bullet stores inertia as a diagonal only, so the body's frame must lie on the principal
        // axes, with its origin at the centre of mass.
        body.compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
        if (body.customCenter) {
            principal.setIdentity();
            principal.setOrigin(body.customCenterLocal);
        }
        // Children were added in the owner's frame and are now expressed from the centre of mass:
        // with the centre at x = 2, a child at x = 3 moves to x = 1.
        const btTransform toPrincipal = principal.inverse();
        for (int i = 0; i < body.compound->getNumChildShapes(); ++i)
            body.compound->updateChildTransform(i, toPrincipal * body.compound->getChildTransform(i), false);
        body.compound->recalculateLocalAabb();
        // The inertia found above belongs to the computed centre. Bullet derives this one from the
        // compound's bounds, so they must be recalculated first.
        if (body.customCenter) body.compound->calculateLocalInertia(1.0f, inertia);
        body.principal = principal;
        body.inertiaPerKg = inertia;
        shape = body.compound.get();
    } else if (body.customCenter) {
        body.principal.setOrigin(body.customCenterLocal);
    }
    body.rigid->setCollisionShape(shape);
    const btTransform bulletFrame = frame * body.principal;
    body.rigid->setWorldTransform(bulletFrame);
    body.rigid->setInterpolationWorldTransform(bulletFrame);
    ApplyMassProperties(body);
    ApplyDetection(body);
    if (body.active) {
        // Contacts cached for the old shape go with the old proxy. The body is then woken, as a
        // sleeping one would not react to its new shape.
        world->refreshBroadphaseProxy(body.rigid.get());
        world->updateSingleAabb(body.rigid.get());
        body.rigid->activate(true);
    }
    // Bullet measures constraint frames from the centre of mass, which may just have moved.
    RefreshJointFrames(body);
}

} // namespace platform::physics
