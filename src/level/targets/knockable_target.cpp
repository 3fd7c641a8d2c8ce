/*
 * Watches a standing target for a ragdoll touch and for its fall below the lower screen edge.
 * OnCollisionBegin takes the first touch, frees the body and calls Touched, where Traget and
 * TargetUp differ; after that OnPhysicsStep can push it. TestDown polls apart from this and reads
 * _hasTouched to tell a loss from a normal fall.
 */
#include "level/targets/knockable_target.h"

#include <cmath>

#include "level/active/manager_controllers.h"
#include "level/characters/part_ragdoll.h"
#include "level/locations/locations_controller.h"
#include "level/locations/target_marker.h"
#include "level/outcome/level_effect_controller.h"
#include "level/outcome/level_outcome.h"
#include "level/targets/down_screen.h"
#include "level/targets/hit_reaction.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

namespace {
constexpr double kFirstFallTest = 2.0;
constexpr double kFallTestPeriod = 0.25;
// Touched targets move to this layer; the authored physics settings say what it collides with.
constexpr int kTouchedLayer = 13;
} // namespace

void KnockableTarget::OnFirstFrame() {
    _rigidbody = Object().Get<platform::RigidBody>();
    _startPos = GetTransform().Position();
    _downPos = DownScreenMarker(*this);
    // Without the marker no fall test is scheduled, so the target is neither destroyed nor failed
    // here for falling.
    _allowTestDown = _downPos.Get() != nullptr;
    if (_allowTestDown) InvokeRepeating("TestDown", kFirstFallTest, kFallTestPeriod);
}

void KnockableTarget::OnCollisionBegin(const platform::Collision& collision) {
    if (!_allowTestCollision || _hasTouched) return;
    if (!collision.object || !collision.object->Get<PartRagdoll>()) return;
    // Set first, so that later contacts end at the guard above.
    _hasTouched = true;
    if (platform::RigidBody* body = Body()) body->SetConstraints(platform::physics::FreezeNone);
    Touched();
    // The player must see at once what took the target; the location is won only later.
    if (auto* reaction = Object().Get<HitReaction>()) reaction->Play();
}

void KnockableTarget::OnPhysicsStep() {
    if (!_hasTouched) return;
    // The distance counts both ways and must exceed the limit: with CriticYDist 1 and a start at y
    // 5, the force acts below 4 or above 6.
    if (std::fabs(_startPos.y - GetTransform().Position().y) <= CriticYDist) return;
    if (platform::RigidBody* body = Body()) body->AddForce(FallForce);
}

void KnockableTarget::TestDown() {
    const platform::Transform* down = _downPos.Get();
    if (!_allowTestDown || !down) return;
    if (GetTransform().Position().y >= down->Position().y) return;
    // An untouched target that fell out of view fails the level.
    if (!_hasTouched) LevelOutcome::Fail();
    Object().Destroy();
}

void Traget::Touched() {
    TargetMarker::EventGeted.Raise(&GetTransform());
    Object().SetLayer(kTouchedLayer);
}

void TargetUp::Touched() {
    if (platform::RigidBody* body = Body()) body->SetKinematic(false);
    if (auto* effects = ManagerControllers::GetController<LevelEffectController>())
        effects->ShowFlashCollorEffect(platform::Color::white);
    if (auto* locations = ManagerControllers::GetController<LocationsController>()) locations->LocationWin();
    if (auto* effects = ManagerControllers::GetController<LevelEffectController>())
        effects->ShowStarsffect(GetTransform().Position() + platform::Vector3{0, 2, 0});
    // HitReaction::Play runs after Touched and skips inactive children, so this first child takes
    // no part in the pop or flash.
    if (Object().ChildCount() > 0) Object().Child(0).SetActive(false);
}

} // namespace Corvane
