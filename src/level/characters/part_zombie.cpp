/*
 * Reacts to a touch by a ragdoll body by changing the piece's layer and killing the zombie it
 * belongs to through a shared handle.
 */
#include "level/characters/part_zombie.h"

#include "level/characters/part_ragdoll.h"
#include "level/characters/zombie2.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

void PartZombie::OnCollisionBegin(const platform::Collision& collision) {
    if (!collision.object || !collision.object->Get<PartRagdoll>()) return;
    // The layer changes even when the zombie behind the handle is already gone.
    Object().SetLayer(kTouchedLayer);
    if (Zombie2* zombie = Zombie.Get()) zombie->Die();
}

} // namespace Corvane
