/*
 * Wins or fails a level by the AirBall it finds in the world. Activate has to run first, since it
 * finds the ball and subscribes the three handlers. The first bubble starts an idle count that
 * OnPhysicsStep advances, each further bubble sets it back to 0, and either outcome removes the
 * listeners and ends the count.
 */
#include "mechanics/airballs/air_ball_controller.h"

#include "framework/cameras/kiv_camera_shake.h"
#include "level/active/manager_controllers.h"
#include "level/outcome/level_outcome.h"
#include "level/utils/delay.h"
#include "mechanics/airballs/air_ball.h"
#include "mechanics/bubbles/tube_controller.h"
#include "mechanics/cups/cup.h"
#include "platform/render/components/camera_component.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"

namespace Corvane {

void AirBallController::Activate() {
    ActiveObject::Activate();
    platform::World* world = platform::World::CurrentOrNull();
    _airBall = world ? world->FindFirst<AirBall>() : nullptr;
    AirBall* ball = _airBall.Get();
    if (!ball) {
        A::Warning("air ball controller " + Object().Name() + " finds no air ball: the level cannot be won by one",
                   "[AirBallController]", this);
        return;
    }
    ball->EventFirstTriggered.Add(this, &AirBallController::OnEventAirBallFirstTriggered);
    ball->EventTriggered.Add(this, &AirBallController::OnEventAirBallTriggered);
    ball->EventFull.Add(this, &AirBallController::OnEventAirBallFull);
}

void AirBallController::StartAiballUp() {
    if (AirBall* ball = _airBall.Get()) ball->StartMoveUp();
}

// Leaves _startWaitFail alone, so a caller that also wants the fail countdown ended must clear the
// flag, as both outcomes below do.
void AirBallController::RemoveListeners() {
    AirBall* ball = _airBall.Get();
    if (!ball) return;
    ball->EventFirstTriggered.Remove(this, &AirBallController::OnEventAirBallFirstTriggered);
    ball->EventTriggered.Remove(this, &AirBallController::OnEventAirBallTriggered);
    ball->EventFull.Remove(this, &AirBallController::OnEventAirBallFull);
}

void AirBallController::OnEventAirBallFirstTriggered() {
    // Needed once, so the handler drops its own subscription; the other two stay until an outcome.
    if (AirBall* ball = _airBall.Get())
        ball->EventFirstTriggered.Remove(this, &AirBallController::OnEventAirBallFirstTriggered);
    Delay::Second(this, DelayAllDeactivate, [this] { StopAll(); });
    _failWaitCounter = 0;
    _startWaitFail = true;
}

void AirBallController::StopAll() {
    // The Corvane:: prefix is required because the member named TubeController hides the class
    // inside these methods.
    if (auto* tubes = ManagerControllers::GetController<Corvane::TubeController>()) tubes->Deactivate();
    if (platform::World* world = platform::World::CurrentOrNull())
        for (Cup* cup : world->FindAll<Cup>()) cup->Deactivate();
}

void AirBallController::OnEventAirBallTriggered() { _failWaitCounter = 0; }

void AirBallController::OnEventAirBallFull() {
    // Unhooked before the win is reported, so later bubbles no longer reach this controller.
    RemoveListeners();
    LevelOutcome::Win();
    _startWaitFail = false;
}

void AirBallController::OnPhysicsStep() {
    if (!_startWaitFail) return;
    _failWaitCounter += 1;
    // With FailWaitFrames at 120 the 120th step in a row without a bubble fails the level. The
    // count is already 1 at its first test, so a setting of 0 does not fail at once.
    if (_failWaitCounter != FailWaitFrames) return;
    if (platform::CameraComponent* camera = platform::CameraComponent::Main())
        if (auto* shake = camera->Object().FindInParents<Kivhold::Cameras::KivCameraShake>()) shake->CancelShake();
    // From here a late bubble can no longer fill the ball and win a level that has been lost.
    RemoveListeners();
    _startWaitFail = false;
    LevelOutcome::Fail();
}

} // namespace Corvane
