/*
 * Lets an enemy bubble convert friendly ones on contact, through the tube that emitted it.
 */
#include "mechanics/bubbles/bubble_enemy_action.h"

#include "mechanics/bubbles/bubble_item.h"
#include "mechanics/bubbles/tube.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Corvane {

void BubbleEnemyAction::OnCollisionBegin(const platform::Collision& collision) {
    _counterCollision += 1;
    // With a limit of 3, the fourth collision of a step is ignored.
    if (_counterCollision > FrameLimitCollision || !collision.object) return;
    BubbleItem* other = collision.object->Get<BubbleItem>();
    if (!other || other->Type != BubbleType::Friend || !other->Object().ActiveInHierarchy()) return;
    // Read while the friend is still in play, before Deactivate pools it.
    const platform::Vector3 at = other->GetTransform().Position();
    other->Deactivate();
    auto* self = Object().Get<BaseBallItem>();
    if (Tube* tube = self ? self->MyTube() : nullptr) tube->ActivateBubble(at);
}

} // namespace Corvane
