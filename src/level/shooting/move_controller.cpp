/*
 * Sends the pendulum's axis along the drawn path and hands drawing back when it arrives. Activate
 * gathers the path, pendulum and mover, forbids strokes and starts the travel; OnOver runs as its
 * completion callback. Deactivate stops the mover midway. The _travelling flag is true from just
 * before Move until either of those two clears it.
 */
#include "level/shooting/move_controller.h"

#include "level/active/manager_controllers.h"
#include "level/shooting/i_path_drawing.h"
#include "mechanics/paths/body_mover.h"
#include "mechanics/paths/position_without_children.h"
#include "mechanics/ropes/pendulum_ragroll.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"

namespace Corvane {

void MoveController::Activate() {
    ActiveObject::Activate();
    _bodyMover = Object().FindInChildren<BodyMover>();
    auto* path = ManagerControllers::GetController<IPathDrawing>();
    auto* pendulum = platform::World::Current().FindFirst<PendulumRagroll>();
    // The line drawing turns this on too; without a path and a pendulum it is only the switch.
    if (!path || !pendulum) return;
    BodyMover* mover = _bodyMover.Get();
    const platform::RigidBody* axis = pendulum->Axis.Get();
    // Checked before drawing is forbidden: OnOver is what allows it again, and without a travel it
    // would not run.
    if (!mover || !axis) {
        A::Warning(std::string(mover ? "the pendulum ragdoll has no Axis" : "no BodyMover under it") +
                       "; the path is not travelled",
                   "[MoveController]", this);
        return;
    }
    path->SetAllowlDraw(false);
    pendulum->ArmJoints();
    if (platform::SceneObject* cabel = pendulum->Cabel.Get()) cabel->SetActive(false);
    mover->MoveBody = &axis->GetTransform();
    mover->MovePoints = path->PathPoints();
    mover->DurationMove = DurationMove;
    // Set before Move, so that a completion raised within that call could not be overwritten by a
    // late true.
    _travelling = true;
    mover->OnOver([this] { OnOver(); }).Move();
}

void MoveController::OnOver() {
    _travelling = false;
    auto* pendulum = platform::World::Current().FindFirst<PendulumRagroll>();
    if (pendulum)
        if (const platform::RigidBody* axis = pendulum->Axis.Get())
            if (auto* mover = pendulum->Object().Get<PositionWithoutChildren>())
                mover->SetMyPositionOnly(axis->GetTransform().Position());
    // Outside the pendulum check, so drawing is allowed again even if the pendulum has gone.
    if (auto* path = ManagerControllers::GetController<IPathDrawing>()) path->SetAllowlDraw(true);
}

void MoveController::Deactivate() {
    if (BodyMover* mover = _bodyMover.Get()) mover->Stop();
    _travelling = false;
    ActiveObject::Deactivate();
}

} // namespace Corvane
