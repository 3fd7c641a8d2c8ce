/*
 * Adds a clang and a failure rule to the plain core. Collisions do the work, while physics steps
 * only count down the pause between clangs.
 */
#include "level/cores/core_kinds.h"

#include "level/active/manager_controllers.h"
#include "level/outcome/level_outcome.h"
#include "level/utils/audio_player.h"
#include "shell/log/log.h"
#include "platform/physics/components/joint.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

void CoreMetall::OnCollisionBegin(const platform::Collision& collision) {
    BaseCore::OnCollisionBegin(collision);
    // Starting at 0, the counter needs one step to fall below zero. After a clang it is set to 30
    // and takes 31 steps to reach -1.
    if (pauseSound_ < 0) {
        A::Log("CoreMetall collision=" + (collision.object ? collision.object->LogName() : std::string("null")));
        if (auto* audio = ManagerControllers::GetController<AudioPlayer>()) audio->Play("Metall");
        pauseSound_ = 30;
    }
    // A collider without a body, or with a kinematic one, counts as solid scenery.
    const bool solidScenery = !collision.rigidBody || collision.rigidBody->isKinematic;
    if (!solidScenery) return;
    platform::Joint* joint = Object().Get<platform::Joint>();
    // No joint means the core has left the catapult, so touching scenery in flight does not fail
    // the level.
    if (!joint) return;
    // Removed first, so this fails the level once.
    RemoveJoint(joint);
    LevelOutcome::Fail();
}

void CoreMetall::OnPhysicsStep() {
    BaseCore::OnPhysicsStep();
    --pauseSound_;
}

} // namespace Corvane
