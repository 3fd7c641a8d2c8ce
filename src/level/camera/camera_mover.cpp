/*
 * Runs one camera move as a chain: Activate checks the settings and fixes the target, StartMove
 * follows after the pause and starts the tween, and EndMove runs when the tween completes. The
 * half-way event comes from a timer of its own, not from the tween. Listeners follow the stages
 * through EventMove.
 */
#include "level/camera/camera_mover.h"

#include "level/active/i_draw_clearer.h"
#include "level/active/manager_controllers.h"
#include "platform/render/components/camera_component.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {

void DeactivateEach(const std::vector<platform::Handle<ActiveObject>>& list) {
    for (const auto& entry : list)
        if (ActiveObject* object = entry.Get()) object->Deactivate();
}

void ClearLastStroke() {
    if (auto* strokes = ManagerControllers::GetController<IDrawClearer>()) strokes->ClearLastDraw();
}

} // namespace

void CameraMover::Activate() {
    ActiveObject::Activate();
    // A height of exactly 0 still moves the camera. NaN needs its own test, because the comparison
    // with 0 is false for it.
    if (!Enable || YCamPosition < 0.0f || std::isnan(YCamPosition)) return;

    platform::CameraComponent* camera = platform::CameraComponent::Main();
    if (!camera) {
        A::Error("no main camera to move", "[CameraMover]", this);
        return;
    }
    const platform::Vector3 now = camera->GetTransform().Position();
    // x and z are fixed before the pause, so a camera that shifts sideways meanwhile is brought
    // back to them.
    const platform::Vector3 target{now.x, YCamPosition, now.z};
    if (RemoveCurrentDrawOnStart) ClearLastStroke();
    After(PauseOnStart, [this, target] { StartMove(target); });
}

void CameraMover::StartMove(platform::Vector3 target) {
    DeactivateEach(DeactivateOnStart);
    EventMove.Raise(CameraEventId::StartMove);

    // Looked up again: the camera may have changed during the pause.
    platform::CameraComponent* camera = platform::CameraComponent::Main();
    if (!camera) {
        A::Error("no main camera to move", "[CameraMover]", this);
        return;
    }
    // The tween works on the camera's transform and may outlive this mover, so its callback goes
    // through a handle.
    platform::Handle<CameraMover> self = this;
    platform::MoveTo(camera->GetTransform(), target, Duration)
        .SetEase(Ease)
        .OnComplete([self] {
            if (CameraMover* mover = self.Get()) mover->EndMove();
        });
    // Half of the time, not of the distance: 0.5 s in with the default Duration.
    After(Duration * 0.5f, [this] { EventMove.Raise(CameraEventId::HalfMove); });
}

void CameraMover::EndMove() {
    // Hiding, deactivating and clearing come first, so listeners to EndMove find them done.
    for (const auto& entry : HideObjectsOnEnd)
        if (platform::SceneObject* object = entry.Get()) object->SetActive(false);
    DeactivateEach(DeactivateOnEnd);
    if (RemoveCurrentDrawOnEnd) ClearLastStroke();
    EventMove.Raise(CameraEventId::EndMove);
}

} // namespace Corvane
