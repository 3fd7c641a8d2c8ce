#pragma once
// The main target: stands and idles until a hard hit or a push off its place kills it; then it
// bleeds, cries out and falls as a ragdoll. Every death is announced through EventDied.
#include <string>
#include <vector>

#include "level/active/active_object.h"
#include "level/camera/level_camera.h"
#include "level/characters/pain_sounds.h"
#include "level/utils/nonrecurring_random.h"
#include "platform/anim/animator.h"
#include "platform/flow/event.h"
#include "platform/math/vector3.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/listeners.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace Corvane {

class Zombie : public ActiveObject, public platform::CollisionListener {
public:
    static inline platform::Event<Zombie*> EventDied;

    // Authored.
    platform::Handle<platform::Transform> RagdollContainer;
    float CollisionVelocity = 1.0f;
    float colliderDelay = 0.0f;
    std::vector<platform::Handle<platform::ParticleSystem>> Blood;
    platform::Handle<platform::RigidBody> Head;
    platform::Vector3 HeadImpuls;
    platform::Handle<platform::Collider> Collider;
    float CriticDist = 0.25f;
    std::string SpecificSound;
    bool AllowBlood = false;
    float RaglollKoeffBreakGlass = 0.0f;
    // Hidden when the ragdoll takes over (may be none).
    platform::Handle<platform::Transform> LivingModel;

    // Its body while alive.
    platform::RigidBody* Rigidbody() const { return _rigidbody.Get(); }
    bool IsDied() const { return _isDied; }

    void Activate() override;
    void Die(bool aWithBlood);
    void PlaySoundDie();
    void CreateRagdoll();
    void AllowTestDownPosition() { _isAllowTestDown = true; }
    // The idle animation's end event: schedules the next idle.
    void EndAnimationIdle1();
    // Schedules the next idle.
    void sfgsdg();

    void OnCollisionBegin(const platform::Collision& collision) override;

    // The next pain sound, shared by all zombies.
    static inline int _SoundInd = 0;

protected:
    void OnPhysicsStep() override;

private:
    // Without a level camera (or its lower edge marker) nothing is below the screen.
    bool HeadBelowScreen() const;

    std::vector<std::string> _listPainSound = DefaultPainSounds();
    NonrecurringRandom _nonrecurringRandom{0, 0};
    bool _isDied = false;
    platform::Vector3 _starPos;
    platform::Handle<platform::RigidBody> _rigidbody;
    platform::Handle<platform::Animator> _anim;
    bool _isAllowTestDown = false;
    platform::Handle<LevelCamera> _levelCamera;
    platform::Vector3 _velocityBefore;  // at the start of this step, for ImpactSpeed
};

} // namespace Corvane
