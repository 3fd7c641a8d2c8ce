/*
 * Kills a standing character when it is hit hard enough or drifts too far from its resting place,
 * then swaps in its ragdoll and announces the death. Activate gathers the components, hides the
 * ragdoll and starts the delayed calls. OnPhysicsStep records the velocity that OnCollisionBegin
 * needs and makes the drift test; both lead to Die. After death the same step pushes the head and,
 * once allowed, destroys the object when the head is below the screen.
 */
#include "level/characters/zombie.h"

#include "level/active/manager_controllers.h"
#include "level/characters/impact_speed.h"
#include "level/characters/pain_sounds.h"
#include "level/characters/ragdoll_switch.h"
#include "mechanics/hazards/glass_impuls_exception.h"
#include "platform/anim/animator.h"
#include "platform/math/random.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Corvane {

void Zombie::Activate() {
    ActiveObject::Activate();
    _nonrecurringRandom = NonrecurringRandom(0, static_cast<int>(_listPainSound.size()) - 1);
    _anim = Object().Get<platform::Animator>();
    _levelCamera = ManagerControllers::GetController<LevelCamera>();
    // Glass takes a zombie's hits with its own weight; the first collider's weights count.
    bool first = true;
    for (platform::Collider* collider : Object().FindAllInChildren<platform::Collider>()) {
        platform::SceneObject& holder = collider->Object();
        auto* weights = holder.Get<GlassImpulsException>();
        if (!weights) weights = &holder.Add<GlassImpulsException>();
        if (!first) continue;
        weights->AddImpulsFoeff = RaglollKoeffBreakGlass;
        weights->AddVelocityFoeff = RaglollKoeffBreakGlass;
        first = false;
    }
    if (platform::Transform* container = RagdollContainer.Get()) container->Object().SetActive(false);
    _rigidbody = Object().Get<platform::RigidBody>();
    // Provisional place for the drift test until the delayed call replaces it: with the default
    // CriticDist of 0.25, sinking 0.3 before then already kills.
    _starPos = GetTransform().Position();
    After(1.0, [this] {
        // Once it has settled on the ground, that is its place.
        _starPos = GetTransform().Position();
        if (platform::RigidBody* body = _rigidbody.Get()) body->Sleep();
    });
    sfgsdg();
}

// Queues one trigger after a random wait of 3 to 10. The animation's end event calls back through
// EndAnimationIdle1, which keeps the idles going until Die cancels the delays.
void Zombie::sfgsdg() {
    const float wait = platform::Random::Shared().Range(3.0f, 10.0f);
    After(wait, [this] {
        if (platform::Animator* anim = _anim.Get()) anim->SetTrigger("Idle1");
    });
}

void Zombie::EndAnimationIdle1() { sfgsdg(); }

void Zombie::OnPhysicsStep() {
    platform::RigidBody* body = _rigidbody.Get();
    _velocityBefore = body ? body->Velocity() : platform::Vector3{};
    if (!IsActive) return;
    if (_isDied) {
        // Applied on each active step after death, so HeadImpuls works as a lasting push and not
        // as one kick.
        if (platform::RigidBody* head = Head.Get()) head->AddForce(HeadImpuls);
    } else if ((GetTransform().Position() - _starPos).Magnitude() > CriticDist) {
        // Pushed off its place without a hard hit: no blood.
        Die(false);
    }
    if (_isAllowTestDown && HeadBelowScreen()) Object().Destroy();
}

bool Zombie::HeadBelowScreen() const {
    const platform::RigidBody* head = Head.Get();
    const LevelCamera* camera = _levelCamera.Get();
    const platform::Transform* edge = camera ? camera->DownScreenPosition.Get() : nullptr;
    return head && edge && head->GetTransform().Position().y < edge->Position().y;
}

void Zombie::OnCollisionBegin(const platform::Collision& collision) {
    if (!IsActive || _isDied) return;
    if (ImpactSpeed(_velocityBefore, collision) > CollisionVelocity) Die(true);
}

// Both callers in this class test _isDied first, because a second call would raise EventDied
// again.
void Zombie::Die(bool aWithBlood) {
    // Has to come before CreateRagdoll: the delayed collider switch-off is queued on this same
    // object and would be cancelled too.
    CancelDelays();
    _isDied = true;
    CreateRagdoll();
    PlaySoundDie();
    if (aWithBlood && AllowBlood)
        for (const auto& blood : Blood)
            if (platform::ParticleSystem* system = blood.Get()) system->Play();
    // Raised last, so subscribers find IsDied true and the ragdoll already switched in.
    EventDied.Raise(this);
}

void Zombie::CreateRagdoll() {
    RagdollSwitch parts;
    parts.body = _rigidbody.Get();
    parts.collider = Collider.Get();
    parts.colliderDelay = colliderDelay;
    // _anim is filled by Activate; the lookup covers a death that comes before it.
    parts.animator = _anim.Get() ? _anim.Get() : Object().Get<platform::Animator>();
    parts.container = RagdollContainer.Get();
    parts.livingModel = LivingModel.Get();
    SwitchToRagdoll(*this, parts);
    // From here Rigidbody() gives null and the recorded velocity stays zero.
    _rigidbody = nullptr;
}

void Zombie::PlaySoundDie() {
    const float pitch = platform::Random::Shared().Range(1.4f, 1.5f);
    if (!SpecificSound.empty()) {
        PlayLevelSound(SpecificSound, pitch);
        return;
    }
    PlayLevelSound(NextPainSound(_listPainSound, _SoundInd), pitch);
}

} // namespace Corvane
