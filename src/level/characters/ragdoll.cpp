/*
 * On the first frame it prepares the bodies below this object, so that PartZombie can recognise
 * them by their PartRagdoll when they touch something. Bleeding and crying out happen only when
 * called for.
 */
#include "level/characters/ragdoll.h"

#include "level/characters/part_ragdoll.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

void Ragdoll::OnFirstFrame() {
    _nonrecurringRandom = NonrecurringRandom(0, static_cast<int>(_listPainSound.size()) - 1);
    for (platform::RigidBody* body : Object().FindAllInChildren<platform::RigidBody>()) {
        body->SetMass(Mass);
        platform::SceneObject& holder = body->Object();
        // An existing PartRagdoll is reused, so one object does not get two.
        PartRagdoll* part = holder.Get<PartRagdoll>();
        if (!part) part = &holder.Add<PartRagdoll>();
        part->Activate();
    }
}

void Ragdoll::ShowBlood() {
    for (platform::ParticleSystem* blood : {Blood.Get(), Blood2.Get()}) {
        // A missing blood system is skipped and the pain sound still plays.
        if (!blood) continue;
        blood->Object().SetActive(true);
        blood->Play();
    }
    PlaySoundDie();
}

void Ragdoll::PlaySoundDie() { PlayLevelSound(NextPainSound(_listPainSound, _SoundInd), kPainPitch); }

} // namespace Corvane
