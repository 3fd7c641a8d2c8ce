#pragma once
// A scene component that fills the pools of its authored presets over several frames, like the
// loader system but as a routine of its own object. The start event comes one frame after
// StartLoading(), together with the first step.
//
// Deactivating or destroying the object ends the routine and the load with it; a loader stopped
// that way stays started and ignores StartLoading(), rather than making its first pools twice.
#include <functional>
#include <vector>

#include "framework/pools/kiv_pool_preset.h"
#include "framework/pools/pool_load_cursor.h"
#include "platform/data/asset_ref.h"
#include "platform/flow/event.h"
#include "platform/flow/one_shot.h"
#include "platform/flow/routine.h"
#include "platform/scene/component.h"

namespace Kivhold::Pools {

class KivPoolLoader : public platform::Component {
public:
    platform::Event<KivPoolLoader&> EventStart;
    platform::Event<KivPoolLoader&> EventComplete;
    platform::Event<KivPoolLoader&, float> EventProcess;  // progress 0..1 after each step

    std::vector<platform::AssetRef<KivPoolPreset>> pools;
    int countPerStep = 5;  // preset items (whole pools) per frame
    bool loadOnStart = false;

    KivPoolLoader& OnStart(std::function<void()> aCallback);
    KivPoolLoader& OnComplete(std::function<void()> aCallback);
    // Does nothing while a load runs.
    KivPoolLoader& StartLoading();

    bool IsStarted() const { return _isStarted; }

protected:
    void OnFirstFrame() override;

private:
    platform::Routine Load();

    PoolLoadCursor _cursor;
    bool _isStarted = false;
    platform::OneShot<> _startCallback;
    platform::OneShot<> _completeCallback;
};

} // namespace Kivhold::Pools
