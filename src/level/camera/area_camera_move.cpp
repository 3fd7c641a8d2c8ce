/*
 * Waits for a bubble, then switches itself off and starts the mover found on the same object.
 */
#include "level/camera/area_camera_move.h"

#include "level/camera/camera_mover.h"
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

void AreaCameraMove::BubbleEntered() {
    if (!IsActive) return;
    // Comes before the mover starts, so another entry meanwhile stops at the IsActive check.
    Deactivate();
    if (CameraMover* mover = _cameraMover.Get()) mover->Activate();
}

} // namespace Corvane
