/*
 * Fills a pool with hidden ragdolls built from the authored templates, then reuses them in a ring.
 * On each due physics step an index is drawn for a spawn point and the next pooled ragdoll is
 * moved there and activated. Initialize has to run before anything can drop, since it supplies
 * both the points and the pool. Nothing here returns a ragdoll to the pool: when its turn comes
 * round again it is simply taken from where it lies.
 */
#include "level/characters/ragdolls_generator.h"

#include "level/characters/base_ragdoll.h"
#include "mechanics/triggers/markers.h"
#include "platform/log/console.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace Corvane {

void RagdollsGenerator::OnFirstFrame() {
    if (InitializeOnStart) Initialize();
    if (ActivateOnStart) {
        // AddPull appends, so another Initialize would enlarge the pool; the check avoids that
        // when InitializeOnStart has done the work.
        if (!IsInitialized) Initialize();
        ActiveObject::Activate();
    }
}

void RagdollsGenerator::Initialize() {
    ActiveObject::Initialize();
    _posList.clear();
    // The spawn points are the TransformData markers on this object and its active descendants;
    // they only mark places, so each is hidden once read.
    for (TransformData* point : Object().FindAllInChildren<TransformData>()) {
        _posList.emplace_back(&point->GetTransform());
        point->Object().SetActive(false);
    }
    // Each call adds one copy per template: 50 calls with three templates give 150 ragdolls,
    // ordered A, B, C, A, B, C, so successive drops alternate the kinds.
    for (int i = 0; i < CountItems; ++i) AddPull();
    _nonrecurringRandom = NonrecurringRandom(0, static_cast<int>(_posList.size()) - 1);
    _preCookedListCount = static_cast<int>(_preCookedList.size());
}

void RagdollsGenerator::AddPull() {
    platform::World* world = GetWorld();
    if (!world) return;
    platform::Transform* parent = RagdollParent.Get();
    for (const auto& prefab : ListPrefabRagdolls) {
        const platform::SceneObject* original = prefab.Get();
        if (!original) continue;
        platform::SceneObject& copy = world->Instantiate(*original, parent ? &parent->Object() : nullptr);
        BaseRagdoll* ragdoll = copy.Get<BaseRagdoll>();
        if (!ragdoll) {
            platform::console::Error("RagdollsGenerator: template " + original->Name() + " has no BaseRagdoll", this);
            copy.Destroy();
            continue;
        }
        ragdoll->Initialize();
        ragdoll->Deactivate();
        _preCookedList.push_back(ragdoll);
    }
}

void RagdollsGenerator::OnPhysicsStep() {
    if (!IsActive) return;
    _timerNew += 1;
    // With DelayNew at 2 the first step counts to 1 and returns, the second reaches 2 and drops.
    if (_timerNew < DelayNew) return;
    _timerNew = 0;
    if (_preCookedList.empty()) return;
    if (_posList.empty()) {
        // Nowhere to drop: a draw from an empty range would index past the list.
        if (!_warnedNoSpawnPoints) platform::console::Warning("RagdollsGenerator has no spawn points", this);
        _warnedNoSpawnPoints = true;
        return;
    }
    Drop();
    // Runs only for a negative DelayNew: -3 adds three drops to the one above, four in all.
    for (int extra = 0; extra < -DelayNew; ++extra) Drop();
}

void RagdollsGenerator::Drop() {
    const int index = _nonrecurringRandom.GetRandomNumber();
    if (index < 0 || index >= static_cast<int>(_posList.size())) return;
    if (platform::Transform* point = _posList[static_cast<std::size_t>(index)].Get()) ActivateRagdoll(point->Position());
}

void RagdollsGenerator::ActivateRagdoll(platform::Vector3 aPosition) {
    if (_preCookedList.empty()) return;
    if (_nextItemIndex >= static_cast<int>(_preCookedList.size())) _nextItemIndex = 0;
    BaseRagdoll* ragdoll = _preCookedList[static_cast<std::size_t>(_nextItemIndex)].Get();
    // Advanced before the null check, so a ragdoll that is gone costs one drop and does not block
    // the ring.
    _nextItemIndex = (_nextItemIndex + 1) % static_cast<int>(_preCookedList.size());
    if (!ragdoll) return;  // its scene went away
    ragdoll->GetTransform().SetPosition(aPosition);
    ragdoll->Activate();
}

} // namespace Corvane
