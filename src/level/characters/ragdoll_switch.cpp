/*
 * Carries out the handover from living character to ragdoll in one call, skipping parts that are
 * null. Only the collider switch-off can come later.
 */
#include "level/characters/ragdoll_switch.h"

#include "platform/anim/animator.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Corvane {

void SwitchToRagdoll(platform::Component& owner, const RagdollSwitch& parts) {
    if (parts.body) parts.body->Destroy();
    if (parts.collider) {
        if (parts.colliderDelay > 0.0f) {
            // A handle is captured instead of the raw pointer, because the collider may be
            // destroyed before the delay ends.
            platform::Handle<platform::Collider> collider = parts.collider;
            // Delays the owner cancels later would include this one; Zombie::Die cancels its own
            // before calling in.
            owner.After(parts.colliderDelay, [collider] {
                if (platform::Collider* c = collider.Get()) c->SetEnabled(false);
            });
        } else {
            parts.collider->SetEnabled(false);
        }
    }
    if (parts.animator) parts.animator->SetEnabled(false);
    if (parts.livingModel) parts.livingModel->Object().SetActive(false);
    if (parts.container) parts.container->Object().SetActive(true);
}

} // namespace Corvane
