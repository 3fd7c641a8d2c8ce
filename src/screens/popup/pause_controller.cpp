/*
 * Turns the Escape key into pausing and resuming, and carries out the popup's four buttons. Show
 * stores the game's time scale and sets it to zero; Hide puts it back. Each way out of the popup
 * goes through Hide before anything else happens, so settings, restart and quit run with time
 * moving again. The shown flag pairs the two calls, so that the stored scale is taken and restored
 * once per pause.
 */
#include "screens/popup/pause_controller.h"

#include "framework/core/kiv_engine.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/storage/storage.h"
#include "platform/storage/storage_error.h"
#include "screens/debriefing/debriefing_controller.h"
#include "screens/gameover/gameover_controller.h"
#include "screens/ingame/ingame_controller.h"
#include "screens/settings/settings_controller.h"
#include "screens/transition/transition_controller.h"
#include "shell/game/menu.h"
#include "shell/game/quit_request.h"
#include "shell/log/log.h"

namespace Corvane {
namespace {

// True only if the menu, the controller and its view all exist and the view's object is active; a
// missing link counts as not shown, so it does not block pausing.
template <class T>
bool ViewShown() {
    auto menu = Kivhold::Core::KivEngine::Get<Menu>();
    auto screen = menu ? menu->GetController<T>() : nullptr;
    return screen && screen->View() && screen->View()->Object().ActiveSelf();
}

} // namespace

void PauseController::AddedToEngine() {
    ScreenController::AddedToEngine();
    if (PauseView* view = View()) {
        view->EventResume.Add(this, &PauseController::ResumeHandler);
        view->EventSettings.Add(this, &PauseController::SettingsHandler);
        view->EventRestart.Add(this, &PauseController::RestartHandler);
        view->EventQuit.Add(this, &PauseController::QuitHandler);
    }
}

// Hiding comes first, while the view's events are still connected and the controller is still in
// the engine; leaving out that step would leave the game at time scale zero.
void PauseController::RemovedFromEngine() {
    if (_isShown) Hide();
    if (PauseView* view = View()) {
        view->EventResume.Remove(this, &PauseController::ResumeHandler);
        view->EventSettings.Remove(this, &PauseController::SettingsHandler);
        view->EventRestart.Remove(this, &PauseController::RestartHandler);
        view->EventQuit.Remove(this, &PauseController::QuitHandler);
    }
    ScreenController::RemovedFromEngine();
}

bool PauseController::CanPause() const {
    if (!LevelManager || !LevelManager->IsLevelLoaded()) return false;
    return !ViewShown<TransitionController>() && !ViewShown<DebriefingController>() && !ViewShown<GameOverController>();
}

void PauseController::Execute() {
    const platform::Input* input = platform::Input::CurrentOrNull();
    if (!input || !input->KeyPressed(platform::Key::Escape)) return;
    // Resuming is tested before CanPause, so Escape closes an open popup whatever else is on
    // screen.
    if (_isShown)
        ResumeHandler();
    else if (CanPause())
        Show();
}

void PauseController::Show() {
    PauseView* view = View();
    // A second Show must stop here: it would store the scale of 0 set by the first, and Hide would
    // then restore 0 instead of, say, 1.
    if (!view || _isShown) return;
    _isShown = true;
    platform::Time& time = platform::World::Current().GetTime();
    _timeScale = time.TimeScale();
    time.SetTimeScale(0.0f);
    view->Show();
}

void PauseController::Hide() {
    if (!_isShown) return;
    _isShown = false;
    // Time is restored before the view is looked up, so the game runs on even if the view has
    // gone.
    platform::World::Current().GetTime().SetTimeScale(_timeScale);
    if (PauseView* view = View()) view->Hide();
}

void PauseController::ResumeHandler() { Hide(); }

void PauseController::SettingsHandler() {
    auto menu = Kivhold::Core::KivEngine::Get<Menu>();
    auto settings = menu ? menu->GetController<SettingsController>() : nullptr;
    // Without a settings screen the popup stays open and time stays stopped.
    if (!settings) return;
    Hide();
    settings->Open([] {
        auto again = Kivhold::Core::KivEngine::Get<Menu>();
        // The level may have ended or another screen come up while the settings were open; then
        // the pause does not return.
        if (auto pause = again ? again->GetController<PauseController>() : nullptr; pause && pause->CanPause()) pause->Show();
    });
}

void PauseController::RestartHandler() {
    Hide();
    // The same way as the HUD's restart: the level's input stops, the cover comes, it reloads.
    // (The pause never shows over the fail screen, whose own restart would be the one to use.)
    auto menu = Kivhold::Core::KivEngine::Get<Menu>();
    if (auto hud = menu ? menu->GetController<InGameController>() : nullptr) hud->RestartHandler();
}

void PauseController::QuitHandler() {
    Hide();
    // A storage error is only logged, and the quit request below still goes out.
    try {
        platform::storage::Prefs().Save();
    } catch (const platform::StorageError& error) {
        A::Error(std::string("Can't save before quitting: ") + error.what(), "[PauseController]");
    }
    QuitRequest::Request();
}

} // namespace Corvane
