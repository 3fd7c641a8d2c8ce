/*
 * Counts the balls that enter its volume and, when a burst reaches MinTriggeredCount, tweens the
 * main camera to YCamPosition, raises EventTriggered and disarms itself. OnFirstFrame hides the
 * mesh and arms the trigger; a later Activate arms it again with the count at zero.
 */
#include "level/camera/move_camera_trigger.h"

#include "level/camera/i_ball_item.h"
#include "platform/render/components/camera_component.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/tween/tweens.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {
constexpr float kMoveDuration = 1.0f;
}

void MoveCameraTrigger::OnFirstFrame() {
    if (platform::MeshRenderer* mesh = Object().Get<platform::MeshRenderer>()) mesh->SetEnabled(false);
    Activate();
}

void MoveCameraTrigger::Activate() {
    _isActive = true;
    _triggeredCount = 0;
    Object().SetActive(true);
}

void MoveCameraTrigger::Deactivate() {
    _isActive = false;
    Object().SetActive(false);
}

void MoveCameraTrigger::OnTriggerBegin(platform::Collider& other) {
    // Any ball item counts here, bubble or not.
    if (BallItemOf(other)) BallEntered();
}

void MoveCameraTrigger::BallEntered() {
    platform::World* world = GetWorld();
    if (!_isActive || !world) return;
    const double now = world->GetTime().GameTime();
    // The gap is measured from the previous ball, not from the start of the burst. With the
    // defaults, balls at 1.0, 1.3 and 1.9 s count 1, 2 and then 1 again, as the gap of 0.6 s
    // starts a new burst.
    if (now - _lastTimeTriggered > MinTimeBetween) _triggeredCount = 0;
    _lastTimeTriggered = now;
    _triggeredCount += 1;
    if (_triggeredCount < MinTriggeredCount) return;

    if (platform::CameraComponent* camera = platform::CameraComponent::Main()) {
        platform::Transform& rig = camera->GetTransform();
        const platform::Vector3 at = rig.Position();
        platform::MoveTo(rig, {at.x, YCamPosition, at.z}, kMoveDuration).SetEase(platform::Ease::InOutFlash);
    } else {
        A::Error("no main camera to move", "[MoveCameraTrigger]", this);
    }
    EventTriggered.Raise();
    // Comes after the event, so the trigger ends up disarmed even if a listener calls Activate.
    Deactivate();
}

} // namespace Corvane
