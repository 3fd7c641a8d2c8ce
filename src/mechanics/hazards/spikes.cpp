/*
 * Deactivates the BubbleItem on the other object when a contact begins; an object without one is
 * left alone.
 */
#include "mechanics/hazards/spikes.h"

#include "mechanics/bubbles/bubble_item.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

void Spikes::OnCollisionBegin(const platform::Collision& collision) {
    if (!collision.object) return;
    if (BubbleItem* bubble = collision.object->Get<BubbleItem>()) bubble->Deactivate();
}

} // namespace Corvane
