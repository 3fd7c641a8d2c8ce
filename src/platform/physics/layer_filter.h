#pragma once
// Decides which pairs of collision objects the broadphase keeps: the layer matrix, plus the
// rule that at least one side must be a body (a dynamic one, unless a trigger is involved).
// Internal to the physics module.
#include <btBulletDynamicsCommon.h>

#include "platform/physics/world_impl.h"

namespace platform::physics {

class LayerFilter : public btOverlapFilterCallback {
public:
    explicit LayerFilter(const World::Impl& impl) : impl_(impl) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
    bool Pairs(const btCollisionObject* a, const btCollisionObject* b) const;

private:
    const World::Impl& impl_;
};

} // namespace platform::physics
