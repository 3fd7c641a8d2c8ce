/*
 * Arms itself on the first frame, then lets the first bubble to enter start the camera mover on
 * the same object.
 */
#include "level/camera/area_camera_move.h"

#include "level/camera/camera_mover.h"
#include "level/camera/i_ball_item.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

void AreaCameraMove::OnFirstFrame() {
    _collider = Object().Get<platform::Collider>();
    _cameraMover = Object().Get<CameraMover>();
    Activate();
}

void AreaCameraMove::Deactivate() {
    ActiveObject::Deactivate();
    if (platform::Collider* collider = _collider.Get()) collider->SetEnabled(false);
}

void AreaCameraMove::OnTriggerBegin(platform::Collider& other) {
    if (IBallItem* ball = BallItemOf(other); ball && ball->IsBubble()) BubbleEntered();
}

void AreaCameraMove::BubbleEntered() {
    if (!IsActive) return;
    // Switching off comes before the mover starts, so a further bubble, or a call made while the
    // mover activates, stops at the IsActive check.
    Deactivate();
    if (CameraMover* mover = _cameraMover.Get()) mover->Activate();
}

} // namespace Corvane
