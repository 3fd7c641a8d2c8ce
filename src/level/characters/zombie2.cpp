/*
 * Prepares a zombie whose death is caused from outside. Activate, run on the first frame, puts a
 * PartZombie on the collider objects and points it back here, and a touched piece then calls Die.
 * Physics steps push the head of a dead zombie and remove a zombie that has dropped far enough
 * below the screen.
 */
#include "level/characters/zombie2.h"

#include "level/active/manager_controllers.h"
#include "level/characters/pain_sounds.h"
#include "level/characters/part_zombie.h"
#include "level/locations/target_marker.h"
#include "platform/anim/animator.h"
#include "platform/math/random.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

void Zombie2::Activate() {
    ActiveObject::Activate();
    _camera = ManagerControllers::GetController<LevelCamera>();
    _nonrecurringRandom = NonrecurringRandom(0, static_cast<int>(_listPainSound.size()) - 1);
    _anim = Object().Get<platform::Animator>();
    for (platform::Collider* collider : Object().FindAllInChildren<platform::Collider>()) {
        platform::SceneObject& holder = collider->Object();
        // One per object, also when it has several colliders or is activated again.
        PartZombie* part = holder.Get<PartZombie>();
        if (!part) part = &holder.Add<PartZombie>();
        // Set on reused parts as well, so they point to this zombie.
        part->Zombie = this;
    }
    // A random speed between 0.8 and 1.0 keeps several zombies from moving in step.
    if (platform::Animator* anim = _anim.Get()) anim->speed = platform::Random::Shared().Range(0.8f, 1.0f);
    _rigidbody = Object().Get<platform::RigidBody>();
}

void Zombie2::OnPhysicsStep() {
    if (!IsActive) return;
    if (_isDied)
        if (platform::RigidBody* head = Head.Get()) head->AddForce(HeadImpuls);
    const platform::RigidBody* head = Head.Get();
    const LevelCamera* camera = _camera.Get();
    const platform::Transform* edge = camera ? camera->DownScreenPosition.Get() : nullptr;
    // Applies to living and dead alike. With the edge at y = -5, the head has to be below -8;
    // without a head, camera or edge marker nothing is removed.
    if (head && edge && head->GetTransform().Position().y < edge->Position().y - kRemoveBelowScreen) Object().Destroy();
}

void Zombie2::Die() {
    // Several pieces can be touched by the same ragdoll and each calls Die; without this test the
    // sound and the target event would repeat.
    if (_isDied) return;
    CancelDelays();
    _isDied = true;
    // Stops the animator so that it no longer drives the pose.
    if (platform::Animator* anim = _anim.Get()) anim->SetEnabled(false);
    PlaySoundDie();
    if (AllowBlood)
        for (const auto& blood : Blood)
            if (platform::ParticleSystem* system = blood.Get()) system->Play();
    // A taken target of the current location.
    TargetMarker::EventGeted.Raise(&GetTransform());
}

void Zombie2::PlaySoundDie() {
    // A specific sound gets a random high pitch, while the shared pain sounds play at a fixed,
    // lower 0.8.
    if (!SpecificSound.empty()) {
        PlayLevelSound(SpecificSound, platform::Random::Shared().Range(1.4f, 1.5f));
        return;
    }
    PlayLevelSound(NextPainSound(_listPainSound, _SoundInd), 0.8f);
}

} // namespace Corvane
