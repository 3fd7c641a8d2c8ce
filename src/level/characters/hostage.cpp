/*
 * Each physics step records the body's velocity, and a collision is then judged by that recorded
 * value. The first hit above the threshold marks the hostage dead, swaps in the ragdoll, fails the
 * level, plays the blood effects and raises EventDied. From then on the steps push the head until
 * it drops below kRemoveBelowY, where the whole object is destroyed.
 */
#include "level/characters/hostage.h"

#include "level/characters/impact_speed.h"
#include "level/characters/ragdoll_switch.h"
#include "level/outcome/level_outcome.h"
#include "platform/anim/animator.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Corvane {

void Hostage::Activate() {
    ActiveObject::Activate();
    if (platform::Transform* container = RagdollContainer.Get()) container->Object().SetActive(false);
    _rigidbody = Object().Get<platform::RigidBody>();
    _animator = Object().Get<platform::Animator>();
}

void Hostage::OnPhysicsStep() {
    // Runs whether or not the hostage was activated: a dead one keeps falling and is cleared away.
    platform::RigidBody* body = _rigidbody.Get();
    _velocityBefore = body ? body->Velocity() : platform::Vector3{};
    if (!_isDied) return;
    platform::RigidBody* head = Head.Get();
    if (!head) return;
    // Applied in every step after death, so it is a lasting push and not a single kick.
    head->AddForce(HeadImpuls);
    if (head->GetTransform().Position().y < kRemoveBelowY) Object().Destroy();
}

void Hostage::OnCollisionBegin(const platform::Collision& collision) {
    if (!IsActive || _isDied) return;
    // A hit exactly at the threshold is survived: with 1.0, a speed of 1.0 does nothing and 1.2
    // kills.
    if (ImpactSpeed(_velocityBefore, collision) <= CollisionVelocity) return;
    // Set before the swap, so further touches are ignored and the death is handled once.
    _isDied = true;
    CreateRagdoll();
    if (platform::ParticleSystem* blood = BloodExplosionEffect.Get()) blood->Play();
    if (platform::ParticleSystem* blood = BloodFlowingEffect.Get()) blood->Play();
    EventDied.Raise(this);
}

void Hostage::CreateRagdoll() {
    RagdollSwitch parts;
    parts.body = _rigidbody.Get();
    parts.collider = Object().Get<platform::Collider>();
    parts.colliderDelay = colliderDelay;
    // Looks the animator up again when the cached handle is empty, for instance before Activate
    // has run.
    parts.animator = _animator.Get() ? _animator.Get() : Object().Get<platform::Animator>();
    parts.container = RagdollContainer.Get();
    parts.livingModel = LivingModel.Get();
    SwitchToRagdoll(*this, parts);
    // With the handle dropped, later steps record a zero velocity instead of asking the old body.
    _rigidbody = nullptr;
    // Losing the hostage fails the level.
    LevelOutcome::Fail();
}

void Hostage::Happy() {
    // The animator is fetched when the delay ends, so one that has gone by then is simply skipped.
    After(HappyDelay, [this] {
        if (platform::Animator* animator = _animator.Get()) animator->Play("wave");
    });
}

} // namespace Corvane
