/*
 * Runs flights of pooled coins for whoever asks for a reward animation. AddedToEngine fills the
 * pool from the view's templates, SpawnCoins takes free coins and puts them in the flying list,
 * and Execute advances that list frame by frame. Coins that finish return to the pool, raise the
 * collect event and count down towards the completion callback.
 */
#include "screens/flying_coins/flying_coins_controller.h"
#include "platform/scene/transform.h"

#include <cmath>

#include "platform/render/components/camera_component.h"
#include "platform/scene/world.h"
#include "platform/storage/screen.h"
#include "platform/ui/ui_root.h"

namespace Corvane {

// The base call comes before View() is used. Without a view the pool stays empty.
void FlyingCoinsController::AddedToEngine() {
    ScreenController::AddedToEngine();
    FlyingCoinsView* view = View();
    if (!view) return;
    for (const CoinItem& item : view->coins)
        for (int i = 0; i < item.quantity; ++i) MakeCoin(item);
}

// The pool also holds the coins in flight, so destroying its objects covers both lists. Handles
// whose coin is already gone are skipped.
void FlyingCoinsController::RemovedFromEngine() {
    for (auto& coin : _pool)
        if (FlyingCoin* alive = coin.Get()) alive->Object().Destroy();
    _pool.clear();
    _flying.clear();
    ScreenController::RemovedFromEngine();
}

// Returns null when the template, the view or its world is missing, or when the copy carries no
// FlyingCoin; such a copy is destroyed, not left in the scene.
FlyingCoin* FlyingCoinsController::MakeCoin(const CoinItem& aItem) {
    FlyingCoinsView* view = View();
    const platform::SceneObject* original = aItem.template_.Get();
    platform::World* world = view ? view->GetWorld() : nullptr;
    if (!original || !world) return nullptr;
    platform::Widget* container = view->coinsContainerRef.Get();
    platform::SceneObject* parent = container ? &container->Object() : &view->Object();
    platform::SceneObject& copy = world->Instantiate(*original, parent);
    FlyingCoin* coin = copy.Get<FlyingCoin>();
    if (!coin) {
        copy.Destroy();
        return nullptr;
    }
    // Makes sure the new coin is hidden and marked free before GetCoin can find it in the pool.
    coin->Free();
    _pool.emplace_back(coin);
    return coin;
}

// Takes the first free coin in pool order. When all are in use the pool grows by one, made from
// the first template only.
FlyingCoin* FlyingCoinsController::GetCoin() {
    for (auto& coin : _pool)
        if (FlyingCoin* alive = coin.Get(); alive && alive->IsFree()) return alive;
    FlyingCoinsView* view = View();
    if (!view || view->coins.empty()) return nullptr;
    return MakeCoin(view->coins.front());
}

FlyingCoinsController& FlyingCoinsController::SpawnCoins(int aCount, platform::Vector3 aFrom, platform::Vector3 aTo) {
    int spawned = 0;
    for (; spawned < aCount; ++spawned) {
        FlyingCoin* coin = GetCoin();
        if (!coin) break;
        coin->Spawn(aFrom, aTo);
        _flying.emplace_back(coin);
    }
    // The flight is over when the coins that could be had arrive; with none it is over now,
    // so whatever waits on it (the claim's next level) still goes on.
    _spawnCount = spawned;
    // The callback is tried only when no coin was spawned. If none was set yet, the flag remembers
    // that the flight is already over, and OnComplete makes up for it.
    _completeAtOnce = spawned == 0 && !_completeCallback.Invoke();
    return *this;
}

FlyingCoinsController& FlyingCoinsController::SpawnCoinsWorld(int aCount, platform::Vector3 aFromWorld,
                                                              platform::Vector3 aTo) {
    return SpawnCoins(aCount, ConvertToUICoordinates(aFromWorld), aTo);
}

FlyingCoinsController& FlyingCoinsController::OnComplete(std::function<void()> aCallback) {
    _completeCallback.Set(std::move(aCallback));
    if (_completeAtOnce) {
        // Cleared before the call, so a callback that starts another flight does not find the old
        // flag still set.
        _completeAtOnce = false;
        _completeCallback.Invoke();
    }
    return *this;
}

void FlyingCoinsController::Execute() {
    platform::World* world = platform::World::CurrentOrNull();
    if (world) Update(world->GetTime().DeltaTime());
}

void FlyingCoinsController::Update(float aDeltaTime) {
    // Last to first, so finished coins leave the list without disturbing the walk.
    for (std::size_t i = _flying.size(); i-- > 0;) {
        FlyingCoin* coin = _flying[i].Get();
        if (!coin) {
            _flying.erase(_flying.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        coin->UpdateLogic(aDeltaTime);
        // The previous state makes the spawn event fire once per coin, on the update where its
        // delay ends, not on each frame of the burst.
        if (coin->State() == FlyingCoinState::Spawn && coin->PrevState() != FlyingCoinState::Spawn) {
            coin->SetPrevState(FlyingCoinState::Spawn);
            EventCoinSpawn.Raise();
        }
        if (coin->State() != FlyingCoinState::Finish) continue;
        // The coin is freed and off the list before the event goes out, so a handler that spawns
        // more coins can already reuse it.
        coin->Free();
        _flying.erase(_flying.begin() + static_cast<std::ptrdiff_t>(i));
        EventCoinCollect.Raise();
        // The collect event precedes the completion: in a flight of 5 coins the fifth arrival
        // raises the event, brings the count to 0 and then invokes the callback.
        if (--_spawnCount <= 0) _completeCallback.Invoke();
    }
}

platform::Vector3 FlyingCoinsController::ConvertToUICoordinates(platform::Vector3 aWorld) {
    platform::World* world = platform::World::CurrentOrNull();
    platform::CameraComponent* camera = world ? platform::CameraComponent::Main(*world) : nullptr;
    platform::UiRoot* root = world ? world->FindFirst<platform::UiRoot>() : nullptr;
    const float pixelWidth = static_cast<float>(platform::Screen::Width());
    const float pixelHeight = static_cast<float>(platform::Screen::Height());
    // Gives a default position when there is no main camera, and keeps the divisions below from a
    // zero height.
    if (!camera || pixelHeight <= 0.0f) return {};
    const float activeHeight = static_cast<float>(root ? root->ActiveHeight() : platform::UiRoot::kDefaultActiveHeight);
    const platform::Vector3 v = camera->WorldToViewportPoint(aWorld);
    // Scales the screen to the UI's active height: 1080 x 1920 pixels at an active height of 960
    // give a width of 540. A viewport x of 0.75 then becomes 405 - 270 = 135, and the middle of
    // the view lands on the origin.
    const float w = std::ceil(activeHeight / pixelHeight * pixelWidth);
    const float h = std::ceil(activeHeight / pixelHeight * pixelHeight);
    return {v.x * w - w / 2.0f, v.y * h - h / 2.0f, 0.0f};
}

} // namespace Corvane
