/*
 * Swallows each active ball item that enters the trigger: the balloon grows, the counter drops and
 * the events are raised. The count starts at CountNeed on the first frame and goes on below zero
 * once the ball is full. AirBallController listens to the events, while StartMoveUp leaves the
 * ball's own motion to a MoveUpPerformer on the same object.
 */
#include "mechanics/airballs/air_ball.h"

#include <cstdlib>
#include <string>

#include "level/camera/camera_mover.h"
#include "mechanics/bubbles/base_ball_item.h"
#include "mechanics/bubbles/move_up_performer.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/world_text.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Corvane {

void AirBall::OnFirstFrame() {
    _counter = CountNeed;
    ShowCounter();
    _moveUpPerformer = Object().Get<MoveUpPerformer>();
}

void AirBall::StartMoveUp() {
    if (MoveUpPerformer* mover = _moveUpPerformer.Get()) {
        // Initialize looks up the body that StartMove then resets and sets free.
        mover->Initialize();
        mover->StartMove();
    }
}

void AirBall::ShowCounter() {
    platform::WorldText* text = CounterText.Get();
    if (!text) return;
    if (_counter >= 0) {
        text->text = std::to_string(_counter);
    } else {
        // Below zero the surplus is shown, so -3 reads "+3"; without ShowOverCount the text goes
        // blank.
        text->text = ShowOverCount ? "+" + std::to_string(std::abs(_counter)) : std::string();
    }
}

void AirBall::OnTriggerBegin(platform::Collider& other) {
    BaseBallItem* bubble = other.Object().Get<BaseBallItem>();
    if (!bubble)
        if (platform::RigidBody* body = other.AttachedRigidBody()) bubble = body->Object().Get<BaseBallItem>();
    // A bubble that is already switched off does not count again.
    if (!bubble || !bubble->Object().ActiveInHierarchy()) return;

    // A bubble of scale 2 with koefScale 0.01 gives 0.02: the balloon gets 0.02 wider and taller
    // and moves up by half of that, 0.01.
    const float x = bubble->GetTransform().LocalScale().x * koefScale;
    if (platform::Transform* balloon = Balloon.Get()) {
        const platform::Vector3 scale = balloon->LocalScale();
        balloon->SetLocalScale({scale.x + x, scale.y + x, scale.z});
        balloon->SetPosition(balloon->Position() + platform::Vector3{0.0f, x * 0.5f, 0.0f});
    }
    _counter -= 1;
    if (_counter == 0)
        if (platform::WorldText* text = CounterText.Get()) text->color = platform::Color{0.0f, 1.0f, 0.0f, 1.0f};
    ShowCounter();
    bubble->Deactivate();
    if (_counter == 0) EventFull.Raise();
    if (!_hasTriggered) {
        _hasTriggered = true;
        if (auto* mover = Object().Get<CameraMover>()) mover->Activate();
        EventFirstTriggered.Raise();
    }
    EventTriggered.Raise();
}

} // namespace Corvane
