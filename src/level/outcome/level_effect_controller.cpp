/*
 * Makes celebration effects by copying authored templates into the current world under this
 * controller. Emoji are picked by index and then handed to the level camera, while confetti and
 * stars share SpawnParticles. The new root goes back to the caller and no pointer to it is kept
 * here.
 */
#include "level/outcome/level_effect_controller.h"

#include "level/active/manager_controllers.h"
#include "level/camera/level_camera.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace Corvane {

// The bounds are the first and last list index: five templates give 0 and 4. They are fixed here,
// so templates added later are not picked.
void LevelEffectController::OnFirstFrame() {
    _nonrecurringRandom = std::make_unique<NonrecurringRandom>(0, static_cast<int>(EmojiListEffect.size()) - 1);
}

platform::SceneObject* LevelEffectController::ShowRandomEmoji(platform::Vector3 pos) {
    if (EmojiListEffect.empty()) return nullptr;
    // An emoji asked for in the frame the level was made comes before the first-frame hook.
    if (!_nonrecurringRandom) OnFirstFrame();
    const int index = _nonrecurringRandom->GetRandomNumber();
    const auto& effect = EmojiListEffect[static_cast<std::size_t>(index)];
    if (!effect) return nullptr;
    // Made under this controller first; without a registered level camera it stays there.
    platform::SceneObject& copy = platform::World::Current().Instantiate(effect->Root(), &Object());
    copy.GetTransform().SetPosition(pos);
    // It moves with the camera, so it stays where the player saw it appear on the screen.
    if (auto* camera = ManagerControllers::GetController<LevelCamera>()) copy.SetParent(&camera->Object());
    return &copy;
}

platform::SceneObject* LevelEffectController::ShowConfetiBlasEffect(platform::Vector3 pos) {
    return SpawnParticles(ConfetiBlasEffectPrefab, pos);
}

platform::SceneObject* LevelEffectController::ShowStarsffect(platform::Vector3 pos) {
    return SpawnParticles(StartEffect, pos);
}

void LevelEffectController::ShowFlashCollorEffect(platform::Color aColor) {
    // The type needs its namespace because the member of the same name hides it inside this class.
    if (Corvane::FlashColorEffect* flash = FlashColorEffect.Get()) flash->PlayWithCollor(aColor);
}

// If the particle system sits on a child, that child is moved to pos and the returned root is not,
// so the root's position need not be pos.
platform::SceneObject* LevelEffectController::SpawnParticles(const platform::AssetRef<platform::Prefab>& effect,
                                                             platform::Vector3 pos) {
    if (!effect) return nullptr;
    platform::SceneObject& copy = platform::World::Current().Instantiate(effect->Root(), &Object());
    auto* particles = copy.FindInChildren<platform::ParticleSystem>();
    (particles ? particles->GetTransform() : copy.GetTransform()).SetPosition(pos);
    return &copy;
}

} // namespace Corvane
