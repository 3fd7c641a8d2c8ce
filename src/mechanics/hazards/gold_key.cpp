/*
 * Lets a ragdoll part collect the key once and plays its exit. OnTriggerBegin marks the key as
 * taken, raises EventGetKey and calls FlyTo, which turns the trigger off and chains two tweens, a
 * one-second flight and a 0.2-second shrink, before the object is destroyed.
 */
#include "mechanics/hazards/gold_key.h"

#include "level/characters/part_ragdoll.h"
#include "platform/anim/animator.h"
#include "platform/audio/components/audio_source_component.h"
#include "platform/log/console.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

namespace Corvane {

namespace {

// PartRagdoll may sit on the collider's own object or on the object of the body the collider is
// attached to.
bool IsRagdollPart(platform::Collider& collider) {
    if (collider.Object().Get<PartRagdoll>()) return true;
    const platform::RigidBody* body = collider.AttachedRigidBody();
    return body && body->Object().Get<PartRagdoll>();
}

} // namespace

void GoldKey::OnFirstFrame() {
    _animator = Object().FindInChildren<platform::Animator>(true);
    if (!Trigger.Get()) platform::console::Warning("GoldKey " + Object().Name() + " has no pick-up trigger", this);
}

void GoldKey::Activate() {
    if (platform::Collider* trigger = Trigger.Get()) trigger->SetEnabled(true);
}

void GoldKey::Deactivate() {
    if (platform::Collider* trigger = Trigger.Get()) trigger->SetEnabled(false);
}

void GoldKey::OnTriggerBegin(platform::Collider& other) {
    if (_hasTaked || !IsRagdollPart(other)) return;
    // Set before the event goes out: several parts of one ragdoll can enter the trigger, and the
    // key must be announced once.
    _hasTaked = true;
    EventGetKey.Raise(this);
    FlyTo();
}

// Called directly, it plays the exit without raising EventGetKey or setting _hasTaked.
void GoldKey::FlyTo() {
    if (platform::ParticleSystem* effect = TakeEffect.Get()) {
        // Moved out from under the key, so the effect is neither shrunk nor destroyed with it.
        effect->Object().SetParent(Object().Parent());
        effect->Play();
    }
    if (platform::AudioSourceComponent* sound = audioSourceTake.Get()) sound->Play();
    if (auto* body = Object().Get<platform::RigidBody>()) body->Destroy();
    Deactivate();
    if (platform::Animator* animator = _animator.Get()) animator->speed = 2.0f;
    platform::Transform& transform = GetTransform();
    const platform::Vector3 at = transform.Position();
    // The key may be destroyed while a tween runs, so both callbacks resolve a handle instead of
    // keeping this.
    platform::Handle<GoldKey> self(this);
    // Only z changes: a key at (3, 2, 5) flies to (3, 2, -1).
    platform::MoveTo(transform, {at.x, at.y, -1.0f}, 1.0f)
        .SetEase(platform::Ease::OutFlash)
        .OnComplete([self] {
            GoldKey* key = self.Get();
            if (!key) return;
            platform::ScaleTo(key->GetTransform(), platform::Vector3::zero, 0.2f).OnComplete([self] {
                if (GoldKey* gone = self.Get()) gone->Object().Destroy();
            });
        });
}

} // namespace Corvane
