/*
 * Turns a resting coin into a physics body when a bubble reaches it. Trigger contact leads to
 * BubbleEntered, which stops the animator, frees the body, pushes it and schedules destruction of
 * the object. _isActive is set on the first entry and not reset here, so later contacts change
 * nothing.
 */
#include "level/targets/level_coin.h"

#include "level/camera/i_ball_item.h"
#include "platform/anim/animator.h"
#include "platform/math/random.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/camera_component.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Corvane {

namespace {
constexpr double kLifetime = 2.0;
constexpr float kClose = 0.00001f;
} // namespace

void LevelCoin::OnFirstFrame() { Object().SetActive(!Hide); }

void LevelCoin::OnTriggerBegin(platform::Collider& other) {
    if (IBallItem* ball = BallItemOf(other); ball && ball->IsBubble()) BubbleEntered();
}

void LevelCoin::BubbleEntered() {
    if (_isActive) return;
    _isActive = true;
    // An animator left running could keep overwriting the pose that physics is about to drive.
    if (auto* animator = Object().Get<platform::Animator>()) animator->SetEnabled(false);

    platform::Vector3 direction;
    if (platform::CameraComponent* camera = platform::CameraComponent::Main()) {
        const platform::Vector3 toCamera = camera->GetTransform().Position() - GetTransform().Position();
        // Too short a vector has no usable direction, so the default one stays, as it does without
        // a main camera.
        if (toCamera.Magnitude() >= kClose) direction = toCamera.Normalized();
    }
    if (auto* body = Object().Get<platform::RigidBody>()) {
        body->SetKinematic(false);
        body->SetDrag(0.0f);
        body->SetAngularDrag(0.0f);
        body->SetConstraints(platform::physics::FreezeNone);
        // With Impuls at 100 the strength falls between 70 and 130; up is added afterwards,
        // unscaled.
        const float strength = platform::Random::Shared().Range(0.7f * Impuls, 1.3f * Impuls);
        body->AddForce(direction * strength + up);
        body->AddTorque({ForceTorque, ForceTorque, ForceTorque});
    }
    After(kLifetime, [this] { Object().Destroy(); });
}

} // namespace Corvane
