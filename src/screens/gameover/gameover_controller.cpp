/*
 * Runs the fail screen: it shows the failed level's number and leaves by a restart, tapped or
 * timed, or by a skip to the next level. Whichever exit comes first sets _isLeaving, which blocks
 * the other, then stops the timer, removes the handlers and hides the view. Both end in
 * ReloadBehindTransition, a chain of callbacks that waits briefly, covers the screen, loads, then
 * uncovers it and shows the lobby. Show resets the flags, so each appearance allows one exit.
 */
#include "screens/gameover/gameover_controller.h"

#include "framework/core/kiv_engine.h"
#include "framework/tasks/kiv_delayed.h"
#include "screens/ingame/ingame_controller.h"
#include "screens/lobby/lobby_controller.h"
#include "screens/lobby/played_level.h"
#include "screens/transition/transition_controller.h"
#include "shell/game/menu.h"
#include "shell/save/save_box_loader.h"

namespace Corvane {
namespace {

std::shared_ptr<Menu> TheMenu() { return Kivhold::Core::KivEngine::Get<Menu>(); }

// Looks the controller up at the time of the call, so the timed restart does nothing once the menu
// or the controller is no longer found.
std::shared_ptr<GameOverController> Self() {
    auto menu = TheMenu();
    return menu ? menu->GetController<GameOverController>() : nullptr;
}

} // namespace

void GameOverController::Show() {
    GameOverView* view = View();
    if (!view) return;
    _wasRewarded = false;
    _isLeaving = false;
    // The flag keeps a second Show without a Hide between from adding the same handlers twice.
    if (!_isHasHandlers) {
        view->EventRestart.Add(this, &GameOverController::RestartHandler);
        view->EventSkip.Add(this, &GameOverController::SkipHandler);
        _isHasHandlers = true;
    }
    // Loaded first because the played level is worked out from it; SkipLevel later changes its
    // level fields and writes the same box back.
    SaveBoxLoader::Load(_saveBox);
    _played = CurrentPlayedLevel(LevelManager.get(), _saveBox);
    view->SetLevelValue(_played.number);
    // A fail inside the lobby's greeting: its banner would lie under this screen's caption.
    if (auto menu = TheMenu())
        if (auto lobby = menu->GetController<LobbyController>(); lobby && lobby->IsShown()) lobby->Hide();
    view->Show();
    view->ShowSkipButton(false);
    if (auto menu = TheMenu())
        if (auto hud = menu->GetController<InGameController>()) hud->ShowRestartButton(false);
    // A repeated Show starts the wait again instead of leaving two timers running.
    if (_autoRestart) _autoRestart->Kill();
    _autoRestart = Kivhold::Core::KivDelayed::Call(kAutoRestartDelay, [] {
        if (auto self = Self()) self->RestartHandler();
    });
}

void GameOverController::Hide() {
    // Hidden by a level that started some other way, it must not restart that level later.
    if (_autoRestart) _autoRestart->Kill();
    Unsubscribe();
    if (GameOverView* view = View()) view->Hide();
}

void GameOverController::Unsubscribe() {
    GameOverView* view = View();
    if (!view || !_isHasHandlers) return;
    view->EventRestart.Remove(this, &GameOverController::RestartHandler);
    view->EventSkip.Remove(this, &GameOverController::SkipHandler);
    _isHasHandlers = false;
}

void GameOverController::RestartHandler() {
    // A tap inside the 2 s and the automatic restart must not both reload the level.
    if (_isLeaving) return;
    _isLeaving = true;
    if (_autoRestart) _autoRestart->Kill();
    Unsubscribe();
    if (GameOverView* view = View()) {
        view->ShowSkipButton(false);
        view->ShowRestartButton(false);
        view->Hide();
    }
    ReloadBehindTransition(0.25f, [](Corvane::LevelManager& aLevels) { aLevels.UnloadCurrentAndLoad(aLevels.LastScene()); });
}

void GameOverController::SkipHandler() {
    if (_isLeaving) return;
    _isLeaving = true;
    if (_autoRestart) _autoRestart->Kill();
    Unsubscribe();
    if (GameOverView* view = View()) {
        view->ShowSkipButton(false);
        view->ShowRestartButton(false);
        view->Hide();
    }
    // Must be set before SkipLevel, which returns at once without it.
    _wasRewarded = true;
    SkipLevel();
}

void GameOverController::SkipLevel() {
    if (!_wasRewarded) return;
    // The index picks the level to load and the number is the one shown to the player. They can
    // differ, so each moves on by itself: index 4 with number 12 becomes 5 with 13.
    _saveBox.levelIndex = _played.index + 1;
    _saveBox.displayLevelIndex = _played.number + 1;
    SaveBoxLoader::Write(_saveBox);
    ReloadBehindTransition(0.0f, [this](Corvane::LevelManager& aLevels) {
        // With 10 levels the last index is 9. Skipping that one gives 10, so the saved index goes
        // back to 9 and a random level is loaded, while the shown number keeps its increase.
        if (_saveBox.levelIndex <= aLevels.TotalLevels() - 1) {
            aLevels.UnloadCurrentAndLoad(_saveBox.levelIndex);
            return;
        }
        _saveBox.levelIndex = aLevels.TotalLevels() - 1;
        SaveBoxLoader::Write(_saveBox);
        aLevels.UnloadCurrentAndLoadRandom();
    });
}

void GameOverController::ReloadBehindTransition(float aTransitionDelay,
                                                std::function<void(Corvane::LevelManager&)> aLoad) {
    // A local copy for the callbacks to capture, so the level manager stays alive until the chain
    // has run.
    std::shared_ptr<Corvane::LevelManager> levels = LevelManager;
    Kivhold::Core::KivDelayed::Call(0.25f, [levels, aTransitionDelay, aLoad = std::move(aLoad)] {
        auto menu = TheMenu();
        auto transition = menu ? menu->GetController<TransitionController>() : nullptr;
        if (!transition || !levels) return;
        // Each callback is set before the step that triggers it, OnShowComplete before Show and
        // OnLoaded before aLoad, so even a step that finishes at once is noticed.
        transition->OnShowComplete([levels, transition, aLoad] {
            levels->OnLoaded([transition] {
                transition->Hide();
                if (auto menu = TheMenu())
                    if (auto lobby = menu->GetController<LobbyController>()) lobby->Show();
            });
            aLoad(*levels);
        });
        transition->Show(aTransitionDelay);
    });
}

} // namespace Corvane
