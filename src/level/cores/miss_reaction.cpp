/*
 * Plays a one-time reaction in three independent parts: a puff detached from the core, a sound,
 * and a tinted flash that fades back to the core's own look. A missing effect, sound or renderer
 * skips just its own part.
 */
#include "level/cores/miss_reaction.h"

#include "level/active/manager_controllers.h"
#include "level/utils/audio_player.h"
#include "platform/math/scalar.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

namespace Corvane {

void MissReaction::Play() {
    if (played_) return;
    played_ = true;
    if (platform::ParticleSystem* effect = MissEffect.Get()) {
        platform::Transform& t = effect->GetTransform();
        // The core spins as it swings: the puff keeps its authored direction, not the core's.
        const platform::Quaternion authored = t.LocalRotation();
        effect->Object().SetParent(Object().Parent());
        t.SetRotation(authored);
        effect->Play();
    }
    if (!MissSound.empty())
        if (auto* player = ManagerControllers::GetController<AudioPlayer>()) player->Play(MissSound);
    if (auto* look = Object().FindInChildren<platform::MeshRenderer>(true)) {
        look_ = look;
        // The look must be stored before Flash(0) overwrites it, as the fade ends on these values.
        color_ = look->GetMaterial().color;
        emission_ = look->GetMaterial().emission;
        Flash(0.0f);
        platform::TweenFromTo<float>([] { return 0.0f; }, [this](float t) { Flash(t); }, 0.0f, 1.0f, kFlashTime, this)
            .SetEase(platform::Ease::InQuad);
    }
}

void MissReaction::Flash(float t) {
    platform::MeshRenderer* look = look_.Get();
    if (!look) return;
    platform::Material& material = look->GetMaterial();
    if (t >= 1.0f) {
        material.color = color_;
        material.emission = emission_;
        return;
    }
    // The flash borrows the core's alpha, so transparency never changes. InQuad keeps the tint
    // strong early: halfway through the time t is 0.25, leaving three quarters of the flash.
    material.color = platform::Lerp(FlashColor.WithAlpha(color_.a), color_, t);
    material.emission = platform::Lerp((FlashColor * 0.6f).WithAlpha(1.0f), emission_, t);
}

} // namespace Corvane
