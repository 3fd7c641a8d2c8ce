/*
 * Gives each bubble that enters a volume a new impulse by overwriting the one on its
 * MoveUpPerformer; other colliders are ignored.
 */
#include "mechanics/triggers/bubble_redirects.h"

#include "mechanics/bubbles/move_up_performer.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

namespace {

// The mover may sit on the collider's own object or on that of the rigid body the collider belongs
// to.
MoveUpPerformer* MoverOf(platform::Collider& collider) {
    if (auto* mover = collider.Object().Get<MoveUpPerformer>()) return mover;
    const platform::RigidBody* body = collider.AttachedRigidBody();
    return body ? body->Object().Get<MoveUpPerformer>() : nullptr;
}

} // namespace

void Recurser::OnTriggerBegin(platform::Collider& other) {
    MoveUpPerformer* mover = MoverOf(other);
    if (!mover) return;
    mover->impuls = BubbleImpuls;
    // Tested after the redirect, so bubbles keep being redirected once the objects are hidden.
    if (_isHided) return;
    // Counts down: starting from 2, the first bubble leaves 1 and the second reaches 0 and hides
    // the objects.
    CountEnterHide -= 1;
    if (CountEnterHide > 0) return;
    for (const auto& handle : HideOnEnter)
        if (platform::SceneObject* object = handle.Get()) object->SetActive(false);
    _isHided = true;
}

void CoursChanger::OnTriggerBegin(platform::Collider& other) {
    MoveUpPerformer* mover = MoverOf(other);
    if (!mover) return;
    mover->impuls = BubbleImpuls;
    if (platform::SceneObject* arrow = Arrow.Get()) arrow->SetActive(false);
}

} // namespace Corvane
