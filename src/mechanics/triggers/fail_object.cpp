/*
 * Ends the level as lost when something other than a KnockableTarget hits the object, telling the
 * ragdoll controller first if one is present.
 */
#include "mechanics/triggers/fail_object.h"

#include "level/active/manager_controllers.h"
#include "level/characters/i_ragdoll_fail.h"
#include "level/outcome/level_outcome.h"
#include "level/targets/knockable_target.h"
#include "platform/log/console.h"
#include "platform/physics/components/collider.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

void FailObject::OnFirstFrame() {
    if (!Object().FindInChildren<platform::Collider>(true))
        platform::console::Warning("FailObject " + Object().Name() + " has no collider: nothing can touch it", this);
}

void FailObject::OnCollisionBegin(const platform::Collision& collision) {
    const platform::SceneObject* other = collision.object;
    const platform::SceneObject* touched = collision.collider ? &collision.collider->Object() : nullptr;
    auto isTarget = [](const platform::SceneObject* object) { return object && object->Get<KnockableTarget>(); };
    // Both the colliding object and the collider's own object are tested, since they can differ
    // when the collider sits on a child.
    if (isTarget(other) || isTarget(touched)) return;
    // The controller is optional; LevelOutcome::Fail is called with or without it.
    if (auto* pendulum = ManagerControllers::GetController<IRagdollFail>()) pendulum->OnPartFailCollision(true);
    LevelOutcome::Fail();
}

} // namespace Corvane
