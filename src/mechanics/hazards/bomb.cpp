/*
 * Takes a bomb from arming to blast. The first frame hides the radius object, holds the swell
 * animator at speed 0 and schedules Activate; a collision after that starts the swell, and
 * OnSweell pushes the bodies around and destroys the bomb. Neighbouring bombs call StartBoom on
 * each other, so blasts chain, and _blasted keeps the chain from running back into a bomb that
 * already went off.
 */
#include "mechanics/hazards/bomb.h"

#include "framework/cameras/kiv_camera_shake.h"
#include "level/camera/camera_mover.h"
#include "mechanics/bubbles/move_up_performer.h"
#include "platform/anim/animator.h"
#include "platform/log/console.h"
#include "platform/math/random.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/physics_queries.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/camera_component.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Corvane {

void Bomb::OnFirstFrame() {
    if (platform::Transform* trigger = Trigger.Get()) trigger->Object().SetActive(false);
    else platform::console::Warning("Bomb " + Object().Name() + " has no radius object (Trigger)", this);
    _animator = Object().FindInChildren<platform::Animator>(true);
    if (platform::Animator* animator = _animator.Get()) animator->speed = 0.0f;
    else platform::console::Warning("Bomb " + Object().Name() + " has no swell animation", this);
    After(DelayStartCollision, [this] { Activate(); });
}

void Bomb::Activate() { _isActive = true; }

void Bomb::OnCollisionBegin(const platform::Collision& /*collision*/) {
    if (_isActive && !_hasCollision) StartBoom(1.0f);
}

// The speed is 1 for a hit and 5 for a neighbour's blast; a later call on a swelling bomb changes
// its speed. Arming is tested in OnCollisionBegin, not here, so a neighbour can set off a bomb
// that is not armed yet.
void Bomb::StartBoom(float animSpeed) {
    if (platform::Animator* animator = _animator.Get()) {
        animator->speed = animSpeed;
    } else if (!_blasted) {
        // Without its swell nothing would ever call OnSweell: it goes off at once.
        _hasCollision = true;
        OnSweell();
        return;
    }
    if (_isActive && !_hasCollision) _hasCollision = true;
}

bool Bomb::Excluded(const platform::Collider* collider) const {
    for (const auto& handle : ExcludeColliders)
        if (handle.Get() == collider) return true;
    return false;
}

void Bomb::OnSweell() {
    if (_blasted) return;
    // Set before the overlap loop: two bombs without animators would otherwise call each other's
    // OnSweell without end.
    _blasted = true;
    platform::SceneObject* parent = Object().Parent();
    if (platform::SceneObject* blast = Blast.Get()) {
        // If the blast sits beneath the bomb, it would go with it in Destroy below, so it moves up
        // to the bomb's parent first.
        blast->SetParent(parent);
        blast->SetActive(true);
    }
    if (CameraMover* mover = Object().FindInChildren<CameraMover>(true)) {
        mover->Object().SetParent(parent);
        mover->Activate();
    }
    const platform::Vector3 center = GetTransform().Position();
    const platform::Transform* trigger = Trigger.Get();
    const float radius = trigger ? trigger->LocalScale().x : 0.0f;
    platform::CameraComponent* camera = platform::CameraComponent::Main();
    for (platform::Collider* collider : platform::Physics::OverlapSphere(center, radius, LayerMask)) {
        platform::SceneObject& other = collider->Object();
        // Comes before the marker test, so a neighbouring bomb needs no BombDetectMarker to be set
        // off.
        if (Bomb* neighbour = other.FindInParents<Bomb>(true); neighbour && neighbour != this) neighbour->StartBoom(5.0f);
        if (!other.Get<BombDetectMarker>() || Excluded(collider)) continue;
        // The collider's attached body is preferred, then one on its own object; a marked object
        // with neither gets a new body so that it can be thrown.
        platform::RigidBody* body = collider->AttachedRigidBody();
        if (!body) body = other.Get<platform::RigidBody>();
        if (!body) body = &other.Add<platform::RigidBody>();
        if (auto* mover = other.Get<MoveUpPerformer>()) mover->StopMove();
        body->SetKinematic(false);
        body->SetDrag(0.0f);
        body->SetAngularDrag(0.0f);
        body->SetConstraints(platform::physics::FreezeNone);
        platform::Vector3 direction;
        if (camera) direction = (camera->GetTransform().Position() - center).Normalized();
        // With the default ForceBlast of 500 the push lies between 350 and 650, drawn anew for
        // each body.
        const float strength = platform::Random::Shared().Range(0.7f, 1.3f) * ForceBlast;
        body->AddForce(direction * strength);
        body->AddTorque({ForceTorque, ForceTorque, ForceTorque});
        if (auto* shake = Kivhold::Cameras::KivCameraShake::Current()) shake->Shake("spike_hit");
    }
    Object().Destroy();
}

} // namespace Corvane
