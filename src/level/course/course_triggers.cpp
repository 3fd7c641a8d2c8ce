/*
 * Reacts to bodies entering a course's volumes and animates its gems. A hazard lowers the player's
 * health and, at none left, closes the run's screens and passes to the fail outcome; the finish
 * does the same with the win outcome. Both do nothing once LevelOutcome reports the run over. A
 * gem does not ask that: its own active flag decides whether it can still be taken.
 */
#include "level/course/course_triggers.h"

#include <cmath>

#include "framework/core/kiv_engine.h"
#include "framework/inject/kiv_inject.h"
#include "framework/tasks/kiv_delayed.h"
#include "framework/utils/kiv_random.h"
#include "level/active/manager_controllers.h"
#include "level/camera/level_camera.h"
#include "level/outcome/level_outcome.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "screens/flying_labels/flying_labels_controller.h"
#include "screens/popup/popup_notify_controller.h"
#include "shell/effects/effect_set.h"
#include "shell/effects/sound_set.h"
#include "shell/game/menu.h"
#include "level/course/course_outcome.h"
#include "level/course/course_screens.h"
#include "level/course/player_movement.h"

namespace Corvane {

namespace {

// Looked up on each use instead of being stored; null without a menu, so callers test the result.
template <class T>
std::shared_ptr<T> Screen() {
    auto menu = Kivhold::Core::KivEngine::Get<Menu>();
    return menu ? menu->GetController<T>() : nullptr;
}

} // namespace

// The attached body's object is asked first, because a collider may sit on a different object than
// the PlayerMovement. The collider's own object is the fallback, also when there is a body but no
// player on it; null then means the collider is not the player's.
PlayerMovement* PlayerOf(platform::Collider& aCollider) {
    if (platform::RigidBody* body = aCollider.AttachedRigidBody())
        if (auto* player = body->Object().Get<PlayerMovement>()) return player;
    return aCollider.Object().Get<PlayerMovement>();
}

// --- hazards ---

void GameOverTrigger::OnCreated() {
    // Fills Shaker, which the hit code falls back on when the level camera has no shake of its
    // own.
    Kivhold::Inject::KivInject::Inject(this);
    _soundSet = Object().Get<SoundSet>();
}

void GameOverTrigger::OnTriggerBegin(platform::Collider& aOther) {
    PlayerMovement* player = PlayerOf(aOther);
    // A body that is not the player, or hits after the run is over, change nothing.
    if (!player || LevelOutcome::IsOver()) return;
    // Health starts at 100 and a hit takes 25, so it runs 75, 50, 25, 0 and the fourth hit ends
    // the run. Sound and shake come before the health check, so the last hit has them too.
    player->Health -= PlayerMovement::kHazardDamage;
    if (_soundSet) _soundSet->Play(SoundId::HitA);
    // The level's own camera is the one on screen: its shake first, the boot camera's otherwise.
    Kivhold::Cameras::KivCameraShake* shaker = nullptr;
    if (auto* camera = ManagerControllers::GetController<LevelCamera>())
        shaker = camera->Object().FindInChildren<Kivhold::Cameras::KivCameraShake>();
    if (!shaker) shaker = Shaker.get();
    if (shaker) shaker->Shake(kShakePreset);
    if (player->Health > 0.0f) return;
    if (auto popup = Screen<PopupNotifyController>()) {
        popup->SetDescription("Oops!");
        popup->Show();
    }
    CourseScreens::EndRun();
    // A failed run draws its place change from -10 to -3, a finished one from 3 to 10.
    CourseOutcome::Fail(kBoardDelay, -10, -3);
}

// --- the finish ---

void LevelCompleteTrigger::OnCreated() { _soundSet = Object().Get<SoundSet>(); }

void LevelCompleteTrigger::OnTriggerBegin(platform::Collider&) {
    if (LevelOutcome::IsOver()) return;
    if (_soundSet) _soundSet->Play(SoundId::ActionA);
    CourseScreens::EndRun();
    CourseOutcome::Finish(kBoardDelay, 3, 10);
}

// --- gems ---

void GemTrigger::OnCreated() {
    _soundSet = Object().Get<SoundSet>();
    _effectSet = Object().Get<EffectSet>();
}

void GemTrigger::OnTriggerBegin(platform::Collider& aOther) {
    // A taken gem is inactive, so another contact reported for it gives no second label, sound or
    // effect.
    if (!Object().ActiveSelf()) return;
    if (auto labels = Screen<FlyingLabelsController>())
        labels->SpawnLabel(1, aOther.GetTransform().Position(), LabelKind::Coin, FlyingLabelsController::ValueMode::Add);
    if (_soundSet) _soundSet->Play(SoundId::Pickup);
    if (_effectSet) _effectSet->Play(EffectId::Pickup, GetTransform().Position() + platform::Vector3{0.0f, kEffectRise, 0.0f});
    // The sound and effect sets belong to this same object, so they are used before it is switched
    // off.
    Object().SetActive(false);
}

// --- gem animation ---

void GemRotator::OnCreated() { _time = Kivhold::Utils::KivRandom::Range(0.0f, 5.5f); }

void GemRotator::OnFrame() {
    if (platform::World* world = GetWorld()) Tick(world->GetTime().DeltaTime());
}

void GemRotator::Tick(float aDeltaTime) {
    _time += aDeltaTime;
    platform::Transform& t = GetTransform();
    platform::Vector3 angles = t.LocalEulerAngles();
    angles.y = rotation.offset + rotation.amplitude * std::cos(_time * rotation.speed);
    t.SetLocalEulerAngles(angles);
    platform::Vector3 p = t.LocalPosition();
    p.y = levitation.offset + levitation.amplitude * std::cos(_time * levitation.speed);
    t.SetLocalPosition(p);
}

} // namespace Corvane
