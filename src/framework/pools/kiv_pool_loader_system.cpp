/*
 * Collects presets by resource name and creates their pools a few per engine update.
 * StartLoading() prepares the cursor, announces the start and hands this object to the engine;
 * each Execute() then advances the cursor and reports progress. On the step that finishes the
 * work, Execute() announces completion and removes the system from the engine.
 */
#include "framework/pools/kiv_pool_loader_system.h"

#include "framework/core/kiv_engine.h"
#include "framework/pools/kiv_pool.h"
#include "framework/pools/pool_types.h"
#include "platform/data/resources.h"
#include "platform/flow/guarded_call.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"

namespace Kivhold::Pools {

KivPoolLoaderSystem& KivPoolLoaderSystem::AddPreset(const std::string& aFileName) {
    RegisterPoolTypes();
    platform::Resources* resources = platform::Resources::CurrentOrNull();
    // Having no current Resources ends the same way as a missing file: a null preset, which is
    // reported and not added.
    std::shared_ptr<KivPoolPreset> preset = resources ? resources->Load<KivPoolPreset>(aFileName) : nullptr;
    A::Assert(preset == nullptr, "Can't load `" + aFileName + "` pool asset!", *this);
    // Left out rather than kept as a hole the load would later trip over.
    if (preset) pools.push_back(std::move(preset));
    return *this;
}

KivPoolLoaderSystem& KivPoolLoaderSystem::AddPresets(const std::vector<std::string>& aFileNames) {
    for (const std::string& name : aFileNames) AddPreset(name);
    return *this;
}

KivPoolLoaderSystem& KivPoolLoaderSystem::OnStart(std::function<void()> aCallback) {
    _startCallback.Set(std::move(aCallback));
    return *this;
}

KivPoolLoaderSystem& KivPoolLoaderSystem::OnComplete(std::function<void()> aCallback) {
    _completeCallback.Set(std::move(aCallback));
    return *this;
}

KivPoolLoaderSystem& KivPoolLoaderSystem::StartLoading() {
    if (_isStarted) {
        A::Editor::Warning("Already started!", *this);
        return *this;
    }
    A::Assert(pools.empty(), "Nothig for loading!", *this);

    platform::SceneObject& root = platform::World::Current().CreateObject("Pools");
    KivPool::SetParent(&root.GetTransform());
    std::vector<std::shared_ptr<const KivPoolPreset>> presets;
    // pools is public and may hold nulls that did not come through AddPreset(); the cursor
    // dereferences each preset, so they are filtered out here.
    for (const auto& preset : pools)
        if (preset) presets.push_back(preset);
    _cursor.Start(std::move(presets));

    // Raised inside this call, before any pool is made, so start handlers have to be attached
    // before StartLoading().
    EventStart.Raise(*this);
    platform::GuardedCall(nullptr, [this] { _startCallback.Invoke(); });
    _isStarted = true;
    Core::KivEngine::Add(shared_from_this(), 0);
    return *this;
}

void KivPoolLoaderSystem::Execute() {
    if (!_isStarted) return;
    _cursor.Step(countPerStep);
    // Raised for the last step as well: twelve items at 5 per step report about 0.42, 0.83 and 1.
    EventProcess.Raise(*this, _cursor.Progress());
    if (!_cursor.Done()) return;

    // The engine may hold the last reference; this keeps the loader alive to the end.
    const std::shared_ptr<KivPoolLoaderSystem> self = shared_from_this();
    // Completion handlers already see IsStarted() as false.
    _isStarted = false;
    EventComplete.Raise(*this);
    platform::GuardedCall(nullptr, [this] { _completeCallback.Invoke(); });
    // Comes last because it can drop the engine's reference; self then keeps the members used
    // above valid until the function returns.
    Core::KivEngine::Remove(this);
}

} // namespace Kivhold::Pools
