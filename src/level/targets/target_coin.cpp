#include "level/targets/target_coin.h"

#include "level/active/manager_controllers.h"
#include "level/characters/part_ragdoll.h"
#include "level/locations/target_marker.h"
#include "level/outcome/level_outcome.h"
#include "level/targets/down_screen.h"
#include "level/utils/audio_player.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

namespace {
constexpr double kFirstFallTest = 0.5;
constexpr double kFallTestPeriod = 0.25;
} // namespace

void TargetCoin::OnFirstFrame() {
    _rigidbody = Object().Get<platform::RigidBody>();
    _startPos = GetTransform().Position();
    _allowTestCollision = true;
}

void TargetCoin::OnCollisionBegin(const platform::Collision& collision) {
    if (!_allowTestCollision) return;
    if (collision.object && collision.object->Get<PartRagdoll>()) {
        SetTouch();
        return;
    }
    // Only a moving body starts the fall test: resting on scenery never does.
    if (_hasNoRagdollTouched || !collision.rigidBody || collision.rigidBody->isKinematic) return;
    _hasNoRagdollTouched = true;
    _downPos = DownScreenMarker(*this);
    if (_downPos.Get()) InvokeRepeating("TestDown", kFirstFallTest, kFallTestPeriod);
}

void TargetCoin::SetTouch() {
    // A coin is not collected once the level has failed.
    if (_hasRagdollTouched || LevelOutcome::IsFailed()) return;
    _hasRagdollTouched = true;
    TargetMarker::EventGeted.Raise(&GetTransform());
    if (platform::ParticleSystem* effect = TakeEffect.Get()) {
        // Moved out so that it outlives the coin.
        effect->Object().SetParent(Object().Parent());
        effect->Play();
    }
    if (auto* player = ManagerControllers::GetController<AudioPlayer>()) player->Play(NameTakeSound);
    Object().SetActive(false);
    Object().Destroy();
}

void TargetCoin::TestDown() {
    const platform::Transform* down = _downPos.Get();
    if (!down || GetTransform().Position().y >= down->Position().y) return;
    // An uncollected coin that fell out of view fails the level.
    if (!_hasRagdollTouched) LevelOutcome::Fail();
    Object().SetActive(false);
    Object().Destroy();
}

} // namespace Corvane
