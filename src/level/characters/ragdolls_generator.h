#pragma once
// Keeps a pool of ragdolls and drops them at its spawn points at a fixed rate of physics steps.
#include <vector>

#include "level/active/active_object.h"
#include "level/characters/base_ragdoll.h"
#include "level/utils/nonrecurring_random.h"
#include "platform/math/vector3.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Corvane {

class RagdollsGenerator : public ActiveObject {
public:
    // Authored. Templates whose root carries a BaseRagdoll.
    std::vector<platform::Handle<platform::SceneObject>> ListPrefabRagdolls;
    int CountItems = 50;
    // Physics steps between drops; 1 or less drops every step, and a negative value drops
    // 1 + (-DelayNew) ragdolls per step.
    int DelayNew = 2;
    bool InitializeOnStart = false;
    bool ActivateOnStart = false;
    platform::Handle<platform::Transform> RagdollParent;

    void Initialize() override;
    // One copy of every template, initialized and hidden, appended to the pool.
    void AddPull();
    // The next pooled ragdoll, shown at aPosition in its saved pose.
    void ActivateRagdoll(platform::Vector3 aPosition);

    std::size_t PoolSize() const { return _preCookedList.size(); }
    std::size_t SpawnPointCount() const { return _posList.size(); }

protected:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    void Drop();

    std::vector<platform::Handle<platform::Transform>> _posList;
    NonrecurringRandom _nonrecurringRandom{0, 0};
    std::vector<platform::Handle<BaseRagdoll>> _preCookedList;
    int _preCookedListCount = 0;
    int _nextItemIndex = 0;
    int _timerNew = 0;
    bool _warnedNoSpawnPoints = false;
};

} // namespace Corvane
