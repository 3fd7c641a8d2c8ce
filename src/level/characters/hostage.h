#pragma once
// A character that must survive: a hard hit kills it and fails the level. When every zombie is
// dead it cheers.
#include "level/active/active_object.h"
#include "platform/anim/animator.h"
#include "platform/flow/event.h"
#include "platform/math/vector3.h"
#include "platform/physics/components/listeners.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace Corvane {

class Hostage : public ActiveObject, public platform::CollisionListener {
public:
    static inline platform::Event<Hostage*> EventDied;
    // Below this height a dead hostage's object is removed.
    static constexpr float kRemoveBelowY = -10.0f;

    // Authored.
    platform::Handle<platform::Transform> RagdollContainer;
    float CollisionVelocity = 1.0f;
    float colliderDelay = 0.0f;
    platform::Handle<platform::ParticleSystem> BloodExplosionEffect;
    platform::Handle<platform::ParticleSystem> BloodFlowingEffect;
    platform::Handle<platform::RigidBody> Head;
    platform::Vector3 HeadImpuls;
    float HappyDelay = 1.0f;
    // Hidden when the ragdoll takes over (may be none).
    platform::Handle<platform::Transform> LivingModel;

    bool IsDied() const { return _isDied; }

    void Activate() override;
    // After HappyDelay seconds it waves.
    void Happy();
    void CreateRagdoll();

    void OnCollisionBegin(const platform::Collision& collision) override;

protected:
    void OnFirstFrame() override { Activate(); }
    void OnPhysicsStep() override;

private:
    platform::Handle<platform::RigidBody> _rigidbody;
    platform::Handle<platform::Animator> _animator;
    bool _isDied = false;
    platform::Vector3 _velocityBefore;  // at the start of this step, for ImpactSpeed
};

} // namespace Corvane
