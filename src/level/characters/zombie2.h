#pragma once
// A zombie of the chain levels: its bodies hang in the scene from the start, and it dies when
// any body of a ragdoll touches it (see PartZombie). Its death counts as a taken target.
#include <string>
#include <vector>

#include "level/active/active_object.h"
#include "level/camera/level_camera.h"
#include "level/characters/pain_sounds.h"
#include "level/utils/nonrecurring_random.h"
#include "platform/anim/animator.h"
#include "platform/math/vector3.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/handle.h"

namespace Corvane {

class Zombie2 : public ActiveObject {
public:
    // Authored.
    std::vector<platform::Handle<platform::ParticleSystem>> Blood;
    platform::Handle<platform::RigidBody> Head;
    platform::Vector3 HeadImpuls;
    std::string SpecificSound;
    bool AllowBlood = false;

    platform::RigidBody* Rigidbody() const { return _rigidbody.Get(); }
    bool IsDied() const { return _isDied; }

    void Activate() override;
    // A second call does nothing.
    void Die();
    void PlaySoundDie();

    static inline int _SoundInd = 0;
    // How far below the lower screen edge its head falls before it is removed.
    static constexpr float kRemoveBelowScreen = 3.0f;

protected:
    void OnFirstFrame() override { Activate(); }
    void OnPhysicsStep() override;

private:
    std::vector<std::string> _listPainSound = DefaultPainSounds();
    NonrecurringRandom _nonrecurringRandom{0, 0};
    bool _isDied = false;
    platform::Handle<platform::Animator> _anim;
    platform::Handle<platform::RigidBody> _rigidbody;
    platform::Handle<LevelCamera> _camera;
};

} // namespace Corvane
