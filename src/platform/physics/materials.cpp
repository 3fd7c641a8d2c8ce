// Pair friction and bounciness from both colliders' materials, set as Bullet creates contacts.
#include <btBulletDynamicsCommon.h>

#include "platform/physics/world_impl.h"

namespace platform::physics {
namespace {

const Material* MaterialOf(const btCollisionObjectWrapper* wrapper, int index) {
    const ColliderRecord* collider = World::Impl::ColliderOf(wrapper->getCollisionObject(), index);
    return collider ? &collider->material : nullptr;
}

bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                      const btCollisionObjectWrapper* wrap1, int, int index1) {
    const Material* a = MaterialOf(wrap0, index0);
    const Material* b = MaterialOf(wrap1, index1);
    if (!a || !b) return true;
    point.m_combinedFriction = CombineValues(a->friction, a->frictionCombine, b->friction, b->frictionCombine);
    point.m_combinedRestitution =
        CombineValues(a->bounciness, a->bounceCombine, b->bounciness, b->bounceCombine);
    return true;
}

} // namespace

// Bullet has one global hook for this; every world of ours installs the same function.
void InstallMaterialCallback() { gContactAddedCallback = &CombineMaterials; }

} // namespace platform::physics
