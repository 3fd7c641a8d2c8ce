#pragma once
// An engine system that fills the pools of its presets over several frames: StartLoading()
// adds it to the engine's root scenario, each Execute() creates the pools of the next
// countPerStep preset items, and once all are made it takes itself out again.
//
//   auto loader = std::make_shared<KivPoolLoaderSystem>();   // must be owned by a shared_ptr
//   loader->AddPreset("Pools/sounds_pool").OnComplete([] { ... }).StartLoading();
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/kiv_systems.h"
#include "framework/pools/kiv_pool_preset.h"
#include "framework/pools/pool_load_cursor.h"
#include "platform/flow/event.h"
#include "platform/flow/one_shot.h"

namespace Kivhold::Pools {

class KivPoolLoaderSystem : public Core::ISystem,
                            public Core::IExecuteSystem,
                            public std::enable_shared_from_this<KivPoolLoaderSystem> {
public:
    platform::Event<KivPoolLoaderSystem&> EventStart;
    platform::Event<KivPoolLoaderSystem&> EventComplete;
    platform::Event<KivPoolLoaderSystem&, float> EventProcess;  // progress 0..1 after each step

    std::vector<std::shared_ptr<KivPoolPreset>> pools;
    int countPerStep = 5;  // preset items (whole pools) per frame

    // Loads the preset resource at that path and appends it; a missing one is an assertion and
    // is left out.
    KivPoolLoaderSystem& AddPreset(const std::string& aFileName);
    KivPoolLoaderSystem& AddPresets(const std::vector<std::string>& aFileNames);
    KivPoolLoaderSystem& OnStart(std::function<void()> aCallback);
    KivPoolLoaderSystem& OnComplete(std::function<void()> aCallback);
    // A warning while a load runs.
    KivPoolLoaderSystem& StartLoading();

    bool IsStarted() const { return _isStarted; }

    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Execute() override;

    // The sender text of the loader's log messages.
    std::string ToString() const { return "Kivhold.Pools.KivPoolLoaderSystem"; }

private:
    PoolLoadCursor _cursor;
    bool _isStarted = false;
    platform::OneShot<> _startCallback;
    platform::OneShot<> _completeCallback;
};

} // namespace Kivhold::Pools
