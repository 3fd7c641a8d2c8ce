/*
 * Plays a one-time reaction on a hit target: a size pop, a white flash and a lasting tint. Play
 * records the original transforms and colours of the look, starts the particles and sound, and
 * runs a tween that calls Apply with t from 0 to 1. Apply works from those recorded values, not
 * from the current ones, so scaling and tinting do not build up.
 */
#include "level/targets/hit_reaction.h"

#include <cmath>
#include <numbers>

#include "level/active/manager_controllers.h"
#include "level/utils/audio_player.h"
#include "platform/math/scalar.h"
#include "platform/physics/components/collider.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"

namespace Corvane {

namespace {
constexpr float kFlashTime = 0.35f;  // of the whole, the white fading out
constexpr platform::Color kFlash{1.0f, 1.0f, 1.0f};
} // namespace

// With popScale 1.35, t = 0.2 gives 1.35, t = 0.4 gives 1, t = 0.6 gives 1 - 0.35 * 0.16 / 0.64 =
// 0.9125, the squash, and t = 1 gives 1.
float HitReaction::PopFactor(float t, float popScale) {
    t = platform::Clamp01(t);
    // sin(2.5 pi t) (1 - t)^2 peaks at t = 0.2 with 0.64; scaled so that the peak is popScale.
    const float wave = std::sin(2.5f * std::numbers::pi_v<float> * t) * (1.0f - t) * (1.0f - t);
    return 1.0f + (popScale - 1.0f) * wave / 0.64f;
}

void HitReaction::Play() {
    if (played_) return;
    played_ = true;
    platform::SceneObject& self = Object();
    platform::ParticleSystem* effect = HitEffect.Get();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        platform::SceneObject& child = self.Child(i);
        if (!child.ActiveSelf() || child.Get<platform::Collider>()) continue;
        if (effect && &child == &effect->Object()) continue;
        platform::Transform& t = child.GetTransform();
        parts_.push_back({&t, t.LocalPosition(), t.LocalScale()});
        for (platform::MeshRenderer* renderer : child.FindAllInChildren<platform::MeshRenderer>()) {
            platform::Material& material = renderer->GetMaterial();
            paints_.push_back({renderer, material.color, material.emission});
        }
    }
    if (effect) {
        // Reparented after the loop, since this can shorten the child list being walked there.
        effect->Object().SetParent(self.Parent());
        effect->Play();
    }
    if (!HitSound.empty())
        if (auto* player = ManagerControllers::GetController<AudioPlayer>()) player->Play(HitSound);
    Apply(0.0f);
    platform::TweenFromTo<float>([] { return 0.0f; }, [this](float t) { Apply(t); }, 0.0f, 1.0f, kDuration, this)
        .SetEase(platform::Ease::Linear);
}

void HitReaction::Apply(float t) {
    const float pop = PopFactor(t, PopScale);
    for (const Part& part : parts_)
        if (platform::Transform* transform = part.transform.Get()) {
            // About the target's own origin, so the pieces of the look stay together.
            transform->SetLocalPosition(part.position * pop);
            transform->SetLocalScale(part.scale * pop);
        }
    // At t = 0.175 flash is 0.5 and, with TakenAmount 0.55, taken is 0.275; from t = 0.35 on they
    // stay at 0 and 0.55, which leaves the dimmed look.
    const float flash = 1.0f - platform::Clamp01(t / kFlashTime);
    const float taken = TakenAmount * platform::Clamp01(t / kFlashTime);
    for (const Paint& paint : paints_)
        if (platform::MeshRenderer* renderer = paint.renderer.Get()) {
            platform::Material& material = renderer->GetMaterial();
            // The tint borrows the paint's own alpha, so transparency does not change.
            material.color = platform::Lerp(paint.color, TakenTint.WithAlpha(paint.color.a), taken);
            material.emission = platform::Lerp(paint.emission, kFlash, flash);
        }
}

} // namespace Corvane
