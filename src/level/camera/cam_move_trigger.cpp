/*
 * Switches off the mesh on its object at the first frame and turns a bubble's entry into a single
 * Activate call on the CameraMover beside it.
 */
#include "level/camera/cam_move_trigger.h"

#include "level/camera/camera_mover.h"
#include "level/camera/i_ball_item.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

void CamMoveTrigger::OnFirstFrame() {
    if (platform::MeshRenderer* mesh = Object().Get<platform::MeshRenderer>()) mesh->SetEnabled(false);
}

void CamMoveTrigger::OnTriggerBegin(platform::Collider& other) {
    if (IBallItem* ball = BallItemOf(other); ball && ball->IsBubble()) BubbleEntered();
}

void CamMoveTrigger::BubbleEntered() {
    if (_isActive) return;
    // Set before the lookup, so an object without a CameraMover uses up its one firing too.
    _isActive = true;
    if (CameraMover* mover = Object().Get<CameraMover>()) mover->Activate();
}

} // namespace Corvane
