/*
 * Runs the screen that pays out a level's reward and leads on to the next level. Show may put an
 * interstitial first; InternalShow then fills the view and starts the roller that multiplies the
 * reward. Claiming stops the roller, sends coins to the cash bar after a delay and ends in
 * LoadNextLevel, which writes the save and starts the change of level. Declining hides the buttons
 * and raises EventOnNext instead. The delayed claim steps check _claim, a number that changes when
 * a claim is cancelled, so stale ones stop.
 */
#include "screens/debriefing/debriefing_controller.h"

#include <cmath>

#include "framework/core/kiv_engine.h"
#include "framework/tasks/kiv_delayed.h"
#include "monetisation/ads/ad_wrapper.h"
#include "monetisation/remote_config/config_id.h"
#include "monetisation/remote_config/remote_config.h"
#include "platform/base/culture.h"
#include "platform/base/number_text.h"
#include "screens/flying_coins/flying_coins_controller.h"
#include "screens/ingame/ingame_controller.h"
#include "screens/lobby/lobby_controller.h"
#include "screens/lobby/played_level.h"
#include "screens/transition/transition_controller.h"
#include "shell/game/menu.h"
#include "shell/save/save_box_loader.h"

namespace Corvane {
namespace {

std::shared_ptr<Menu> TheMenu() { return Kivhold::Core::KivEngine::Get<Menu>(); }

// Callbacks that run later look the controller up here instead of capturing this, so they hold no
// pointer that could outlive it.
std::shared_ptr<DebriefingController> Self() {
    auto menu = TheMenu();
    return menu ? menu->GetController<DebriefingController>() : nullptr;
}

} // namespace

void DebriefingController::AddedToEngine() {
    ScreenController::AddedToEngine();
    if (auto menu = TheMenu()) {
        // Both are made before this screen at start.
        _coins = menu->GetController<FlyingCoinsController>();
        _ingame = menu->GetController<InGameController>();
    }
    if (_coins) {
        _coins->EventCoinSpawn.Add(this, &DebriefingController::SpawnCoinHandler);
        _coins->EventCoinCollect.Add(this, &DebriefingController::CollectCoinHandler);
    }
}

void DebriefingController::RemovedFromEngine() {
    if (_coins) {
        _coins->EventCoinSpawn.Remove(this, &DebriefingController::SpawnCoinHandler);
        _coins->EventCoinCollect.Remove(this, &DebriefingController::CollectCoinHandler);
    }
    _coins = nullptr;
    _ingame = nullptr;
    ScreenController::RemovedFromEngine();
}

void DebriefingController::Show() {
    SaveBoxLoader::Load(_saveBox);
    const int fromLevel = RemoteConfig::GetConfigAsInt(ConfigId::InterFromLvl);
    const std::optional<std::string> when = RemoteConfig::GetConfig(ConfigId::InterDebrief);
    AdInterstitial* inter = AdWrapper::Current() ? AdWrapper::Interstitial() : nullptr;
    // The ad comes first only from fromLevel on, with the setting at exactly "before" and an ad
    // ready: with fromLevel 3, a displayLevelIndex of 2 opens the panel at once. A missing setting
    // counts as no.
    if (_saveBox.displayLevelIndex >= fromLevel && when && *when == "before" && inter && inter->IsReady()) {
        inter->ClearCallbacks().OnClosed([] {
            if (auto self = Self()) self->InternalShow();
        });
        inter->Show(InterPlaceTo::String(InterPlace::LevelBetween));
        return;
    }
    InternalShow();
}

void DebriefingController::InternalShow() {
    DebriefingView* view = View();
    if (!view) return;
    if (!_isHasHandlers) {
        view->EventClaim.Add(this, &DebriefingController::ClaimHandler);
        view->EventNoThanks.Add(this, &DebriefingController::NoThanksHandler);
        _isHasHandlers = true;
    }
    _wasRewarded = false;
    _totalReward = kReward;
    view->SetRewardValue(kReward);
    SaveBoxLoader::Load(_saveBox);
    view->SetLevelValue(CurrentPlayedLevel(LevelManager.get(), _saveBox).number);
    // A win inside the lobby's greeting: its banner would lie under this screen's caption.
    if (auto menu = TheMenu())
        if (auto lobby = menu->GetController<LobbyController>(); lobby && lobby->IsShown()) lobby->Hide();
    if (auto* label = view->lblLevel.Get()) label->Object().SetActive(false);
    if (auto* back = view->lblBackLevel.Get()) back->Object().SetActive(false);
    view->ShowNoThanksButton(true);
    view->Show();
    if (UiConfetti* confetti = view->confetti.Get()) confetti->Play();
    // The roller swings for as long as the panel offers the choice.
    if (RollerEnlarger* roller = view->roller.Get()) {
        roller->Reset();
        roller->Animate(true);
    }
}

void DebriefingController::Hide() {
    // A claim that has run to its end clears _claiming before LoadNextLevel hides the screen, so
    // this cancels only an unfinished one.
    CancelClaim();
    Unsubscribe();
    if (DebriefingView* view = View()) view->Hide();
}

void DebriefingController::CancelClaim() {
    if (!_claiming) return;
    // A restart hides this screen: the steps still waiting see another claim number and stop,
    // so neither the reward nor the next level is saved and the restarted level stays.
    _claiming = false;
    ++_claim;
    if (_ingame) _ingame->ShowCashBar(false);
}

void DebriefingController::Unsubscribe() {
    DebriefingView* view = View();
    if (!view || !_isHasHandlers) return;
    view->EventClaim.Remove(this, &DebriefingController::ClaimHandler);
    view->EventNoThanks.Remove(this, &DebriefingController::NoThanksHandler);
    _isHasHandlers = false;
    // Drops the listeners too, so whoever wants EventOnNext must add itself again for the next
    // showing.
    EventOnNext.Clear();
}

void DebriefingController::Execute() {
    DebriefingView* view = View();
    RollerEnlarger* roller = view ? view->roller.Get() : nullptr;
    if (!roller || !roller->IsAnimate()) return;
    roller->SetValue("+" + platform::FormatGeneral(roller->GetFactor() * static_cast<float>(kReward), platform::CurrentCulture()));
}

void DebriefingController::ClaimHandler() {
    DebriefingView* view = View();
    if (!view || _wasRewarded) return;
    Unsubscribe();
    view->ShowClaimButton(false);
    view->ShowNoThanksButton(false);
    RollerEnlarger* roller = view->roller.Get();
    if (roller) roller->Animate(false);
    _wasRewarded = true;
    const float factor = roller ? roller->GetFactor() : 1.0f;
    // Rounds halves to the even number in the default mode: 36.5 becomes 36 and 37.5 becomes 38.
    _totalReward = static_cast<int>(std::nearbyint(factor * static_cast<float>(kReward)));
    view->SetRewardValue(_totalReward);
    _claiming = true;
    // The steps below carry this number. If it is 4 and Hide raises _claim to 5, they find a
    // mismatch and do nothing.
    const int claim = ++_claim;
    auto current = [claim](const std::shared_ptr<DebriefingController>& self) { return self && self->_claim == claim; };
    Kivhold::Core::KivDelayed::Call(2.0f, [current] {
        auto self = Self();
        if (!current(self) || !self->_ingame || !self->_coins || !self->View()) return;
        // The save does not hold the reward yet, so the counter starts at the old total and
        // CollectCoinHandler raises it coin by coin.
        SaveBox saved = SaveBoxLoader::Load();
        // The counter is part of the HUD, which a win inside the lobby's greeting never showed.
        self->_ingame->Show();
        self->_ingame->SetCashValue(saved.coins).ShowCashBar(true);
        // Set before the coins spawn, so their end cannot be missed.
        self->_coins->OnComplete([current] {
            Kivhold::Core::KivDelayed::Call(0.5f, [current] {
                auto again = Self();
                if (!current(again)) return;
                again->_claiming = false;
                again->LoadNextLevel();
            });
        });
        // The coin count is worked out before the call, since SpawnCoinHandler lowers RewardValue
        // as coins appear.
        self->_coins->SpawnCoins(self->View()->RewardValue() / kCoinValue, self->View()->GetCoinsIconPosition(),
                                 self->_ingame->GetCashBarPosition());
    });
}

void DebriefingController::NoThanksHandler() {
    DebriefingView* view = View();
    if (!view) return;
    view->ShowNoThanksButton(false);
    view->ShowClaimButton(false);
    if (RollerEnlarger* roller = view->roller.Get()) roller->Animate(false);
    // Raised before Unsubscribe, which clears this event's listeners.
    EventOnNext.Raise();
    Unsubscribe();
}

// Only the shown number falls; _totalReward, which is what gets saved, stays whole.
void DebriefingController::SpawnCoinHandler() {
    if (DebriefingView* view = View()) view->SetRewardValue(view->RewardValue() - kCoinValue);
}

void DebriefingController::CollectCoinHandler() {
    if (_ingame) _ingame->SetCash(_ingame->Cash() + static_cast<float>(kCoinValue));
}

void DebriefingController::LoadNextLevel() {
    // Nothing of the HUD stays up into the next level's lobby.
    if (_ingame) _ingame->ShowCashBar(false).ShowRestartButton(false);
    Hide();
    // Loaded afresh so that changes saved since Show are kept. The played level must be read
    // before levelIndex is changed below.
    SaveBoxLoader::Load(_saveBox);
    const PlayedLevel played = CurrentPlayedLevel(LevelManager.get(), _saveBox);
    _saveBox.AddCoins(_totalReward);
    _saveBox.levelIndex = played.index + 1;
    const int total = LevelManager ? LevelManager->TotalLevels() : 0;
    // Past the last level, play starts over while the shown number goes on: index 9 of 10 gives
    // 10, which becomes 0. Without a LevelManager total is 0, so the index becomes 0 too.
    if (_saveBox.levelIndex >= total) _saveBox.levelIndex = 0;
    _saveBox.displayLevelIndex = played.number + 1;
    // Written before the delay and the transition, so the reward and the progress do not depend on
    // the load.
    SaveBoxLoader::Write(_saveBox);
    std::shared_ptr<Corvane::LevelManager> levels = LevelManager;
    const int next = _saveBox.levelIndex;
    Kivhold::Core::KivDelayed::Call(0.5f, [levels, next] {
        auto menu = TheMenu();
        auto transition = menu ? menu->GetController<TransitionController>() : nullptr;
        if (!transition || !levels) return;
        // Each callback is set before the call that leads to it: the level is swapped once the
        // transition is shown, and once the level is loaded the transition hides and the lobby
        // opens.
        transition->OnShowComplete([levels, transition, next] {
            levels->OnLoaded([transition] {
                transition->Hide();
                if (auto menu = TheMenu())
                    if (auto lobby = menu->GetController<LobbyController>()) lobby->Show();
            });
            levels->UnloadCurrentAndLoad(next);
        });
        transition->Show();
    });
}

} // namespace Corvane
