#pragma once
// Flies reward coins across the screen: each coin bursts out of its start, waits, and flies to
// the target. Coins are pooled in the view and only ever grow in number.
#include <functional>
#include <vector>

#include "framework/core/kiv_systems.h"
#include "platform/flow/event.h"
#include "platform/flow/one_shot.h"
#include "platform/math/vector3.h"
#include "platform/scene/handle.h"
#include "screens/flying_coins/flying_coin.h"
#include "screens/flying_coins/flying_coins_view.h"
#include "shell/game/screen_controller.h"

namespace Corvane {

using FlyingCoinDelegate = platform::Event<>;

class FlyingCoinsController : public ScreenController<FlyingCoinsController, FlyingCoinsView>,
                              public Kivhold::Core::IExecuteSystem {
public:
    FlyingCoinDelegate EventCoinSpawn;
    FlyingCoinDelegate EventCoinCollect;

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Show() override {}
    void Hide() override {}
    void Execute() override;
    // Given the frame's length; what Execute does.
    void Update(float aDeltaTime);

    // Local positions in the coins' container. The count replaces a running flight's.
    FlyingCoinsController& SpawnCoins(int aCount, platform::Vector3 aFrom, platform::Vector3 aTo);
    // From a world position (through the main camera) to a container position.
    FlyingCoinsController& SpawnCoinsWorld(int aCount, platform::Vector3 aFromWorld, platform::Vector3 aTo);
    // One-shot: after the last coin of the flight has arrived; at once for a flight without coins
    // (none asked for, or none could be made), whether it is set before or after the spawn.
    FlyingCoinsController& OnComplete(std::function<void()> aCallback);

    // The main camera's view of a world point in the UI's space, origin at the screen centre.
    static platform::Vector3 ConvertToUICoordinates(platform::Vector3 aWorld);

    int FlyingCount() const { return static_cast<int>(_flying.size()); }
    int PoolSize() const { return static_cast<int>(_pool.size()); }

protected:
    bool HidesViewWhenCreated() const override { return false; }

private:
    FlyingCoin* GetCoin();
    FlyingCoin* MakeCoin(const CoinItem& aItem);

    std::vector<platform::Handle<FlyingCoin>> _pool;
    std::vector<platform::Handle<FlyingCoin>> _flying;  // in spawn order
    int _spawnCount = 0;
    bool _completeAtOnce = false;  // a flight without coins ended before its callback was set
    platform::OneShot<> _completeCallback;
};

} // namespace Corvane
