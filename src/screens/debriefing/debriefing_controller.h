#pragma once
// The win screen's controller: offers the reward of 50 coins times the roller's factor, flies
// the coins into the HUD counter on claim, saves the coins and the next level and loads it
// behind the transition.
#include <memory>

#include "framework/core/kiv_systems.h"
#include "platform/flow/event.h"
#include "screens/debriefing/debriefing_view.h"
#include "shell/game/screen_controller.h"
#include "shell/level/level_manager.h"
#include "shell/save/save_box.h"

namespace Corvane {

class FlyingCoinsController;
class InGameController;

class DebriefingController : public ScreenController<DebriefingController, DebriefingView>,
                             public Kivhold::Core::IExecuteSystem {
public:
    static constexpr int kReward = 50;
    static constexpr int kCoinValue = 10;

    // Raised when the player takes the plain reward; the level's win controller continues.
    platform::Event<> EventOnNext;

    std::shared_ptr<Corvane::LevelManager> LevelManager;

    static auto InjectMembers() {
        return std::tuple_cat(ScreenController::InjectMembers(),
                              std::tuple{Kivhold::Inject::Injected(&DebriefingController::LevelManager)});
    }

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Show() override;
    void Hide() override;
    void Execute() override;

    void ClaimHandler();
    void NoThanksHandler();
    // Pays the reward, saves the next level and loads it behind the transition.
    void LoadNextLevel();

    int TotalReward() const { return _totalReward; }

private:
    void InternalShow();
    void Unsubscribe();
    // Stops a claim whose coins are still on their way (a restart hides this screen).
    void CancelClaim();
    void SpawnCoinHandler();
    void CollectCoinHandler();

    std::shared_ptr<FlyingCoinsController> _coins;
    std::shared_ptr<InGameController> _ingame;
    SaveBox _saveBox;
    int _totalReward = kReward;
    bool _wasRewarded = false;
    bool _isHasHandlers = false;
    bool _claiming = false;  // from the claim tap until the next level is paid for and saved
    int _claim = 0;          // which claim the delayed steps belong to
};

} // namespace Corvane
