/*
 * Runs a tutorial step from a hidden start to its end. The first frame checks the level number and
 * delays Show, which reveals the content and subscribes to the awaited ShootController events.
 * Whichever event comes first drops all the subscriptions and calls Finish, where the subclasses
 * differ: they hide, or start the next steps.
 */
#include "level/tutorials/tutorial_step.h"

#include "level/active/manager_controllers.h"
#include "level/outcome/level_outcome.h"
#include "level/shooting/shoot_controller.h"
#include "shell/log/log.h"
#include "shell/save/save_box_loader.h"

namespace Corvane {

void TutorialStep::OnFirstFrame() {
    if (!ShowsAt(SaveBoxLoader::Load().displayLevelIndex)) {
        Object().SetActive(false);
        return;
    }
    // The content is hidden through the child, so the step's own object stays active to run its
    // delay.
    if (Object().ChildCount() > 0) Object().Child(0).SetActive(false);
    After(_showDelay, [this] { Show(); });
}

void TutorialStep::OnFrame() {
    if (LevelOutcome::IsOver()) Object().SetActive(false);
}

void TutorialStep::Show() {
    if (Object().ChildCount() > 0) Object().Child(0).SetActive(true);
    _shown = true;
    if (_awaited.empty()) return;  // a step that watches something else than the catapult
    ShootController* shoot = ManagerControllers::GetController<ShootController>();
    if (!shoot) {
        A::Warning("no ShootController in the level: the tutorial stays up", "[Tutorial]", this);
        return;
    }
    _shoot = shoot;
    for (AwaitedEvent awaited : _awaited)
        _subscriptions.push_back((shoot->*awaited).Add(Life(), [this] {
            // Unsubscribing comes first because Finish may destroy this object, and so that a
            // second awaited event cannot finish the step again.
            Unsubscribe();
            Finish();
        }));
}

// Subscription i belongs to _awaited[i], so both lists must keep the same order. If the controller
// is gone, only the list is cleared.
void TutorialStep::Unsubscribe() {
    if (ShootController* shoot = _shoot.Get())
        for (std::size_t i = 0; i < _subscriptions.size() && i < _awaited.size(); ++i)
            (shoot->*_awaited[i]).Remove(_subscriptions[i]);
    _subscriptions.clear();
}

void ChainedTutorialStep::Finish() {
    for (const auto& next : ActiveOnEnd)
        if (platform::SceneObject* object = next.Get()) object->SetActive(true);
    Object().Destroy();
}

Tutorial::Tutorial() : TutorialStep(1.0f, {&ShootController::EventShoot}) {}

void Tutorial::Finish() { Object().SetActive(false); }

TutorialClickShoot::TutorialClickShoot() : ChainedTutorialStep(0.2f, {&ShootController::EventShoot}) {}

TutorialPatapultSwing::TutorialPatapultSwing() : ChainedTutorialStep(0.5f, {&ShootController::EventStartSwing}) {}

// Either side move ends the step.
TutorialWaitCamMove::TutorialWaitCamMove()
    : ChainedTutorialStep(0.7f, {&ShootController::EventMoveLeftSide, &ShootController::EventMoveRightSide}) {}

} // namespace Corvane
