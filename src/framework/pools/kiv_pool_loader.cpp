/*
 * Spreads the creation of pools over frames as a routine. StartLoading() copies the non-null
 * presets into the cursor, creates the object the pools go under and starts Load(), which steps
 * the cursor once per frame until it is done. _isStarted links the two: it blocks a second start
 * and is cleared when the load completes.
 */
#include "framework/pools/kiv_pool_loader.h"

#include "framework/pools/kiv_pool.h"
#include "framework/pools/pool_types.h"
#include "platform/flow/guarded_call.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"

namespace Kivhold::Pools {

KivPoolLoader& KivPoolLoader::OnStart(std::function<void()> aCallback) {
    _startCallback.Set(std::move(aCallback));
    return *this;
}

KivPoolLoader& KivPoolLoader::OnComplete(std::function<void()> aCallback) {
    _completeCallback.Set(std::move(aCallback));
    return *this;
}

void KivPoolLoader::OnFirstFrame() {
    if (loadOnStart) StartLoading();
}

KivPoolLoader& KivPoolLoader::StartLoading() {
    if (_isStarted) return *this;
    RegisterPoolTypes();
    A::Assert(pools.empty(), "Nothing for pooling!", *this, this);

    std::vector<std::shared_ptr<const KivPoolPreset>> presets;
    for (const auto& preset : pools)
        if (preset) presets.push_back(preset.Shared());

    platform::SceneObject& root = platform::World::Current().CreateObject("Pools");
    KivPool::SetParent(&root.GetTransform());
    _cursor.Start(std::move(presets));
    _isStarted = true;
    // Refused (and logged) when the object is not active in a running scene.
    if (!StartRoutine(Load())) _isStarted = false;
    return *this;
}

platform::Routine KivPoolLoader::Load() {
    co_await platform::NextFrame();
    EventStart.Raise(*this);
    platform::GuardedCall(this, [this] { _startCallback.Invoke(); });
    // Twelve items at countPerStep 5 take three passes of 5, 5 and 2. The step and its event come
    // before the test, so a load with no items still reports progress 1 once.
    for (;;) {
        _cursor.Step(countPerStep);
        EventProcess.Raise(*this, _cursor.Progress());
        if (_cursor.Done()) break;
        co_await platform::NextFrame();
    }
    // Cleared before completion is announced, so a handler that calls StartLoading() is not turned
    // away.
    _isStarted = false;
    EventComplete.Raise(*this);
    platform::GuardedCall(this, [this] { _completeCallback.Invoke(); });
}

} // namespace Kivhold::Pools
