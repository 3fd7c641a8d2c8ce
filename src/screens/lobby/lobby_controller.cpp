#include "screens/lobby/lobby_controller.h"

#include "framework/core/kiv_engine.h"
#include "framework/tasks/kiv_delayed.h"
#include "level/active/i_draw_clearer.h"
#include "level/active/manager_controllers.h"
#include "screens/ingame/ingame_controller.h"
#include "screens/lobby/played_level.h"
#include "screens/settings/settings_controller.h"
#include "shell/game/menu.h"
#include "shell/save/save_box_loader.h"

namespace Corvane {

void LobbyController::Show() {
    LobbyView* view = View();
    if (!view) return;
    if (!_isHasHandlers) {
        view->EventSettings.Add(this, &LobbyController::SettingsHandler);
        _isHasHandlers = true;
    }
    _levelNumber = CurrentPlayedLevel(LevelManager.get(), SaveBoxLoader::Load()).number;
    view->SetCurrentLevel(_levelNumber);
    if (auto* label = view->lblLevel.Get()) label->Object().SetActive(true);
    if (auto* back = view->backLevel.Get()) back->Object().SetActive(true);
    // The HUD comes up when the lobby hands over; a HUD left up by the last level would lie
    // over the banner.
    if (auto menu = Kivhold::Core::KivEngine::Get<Menu>())
        if (auto hud = menu->GetController<InGameController>()) hud->Hide();
    view->Show();
    // The lobby is the only way to the settings, so their button shows while it is up.
    if (UIButtonTrigger* settings = view->btnSettings.Get()) settings->Object().SetActive(true);
    // Not cancelled by Hide: two shows within 3 s start the HUD twice, which is harmless. Only
    // opening the settings cancels them; closing the settings shows the lobby again.
    std::erase_if(_startCalls, [](const auto& call) { return !call->IsPending(); });
    _startCalls.push_back(Kivhold::Core::KivDelayed::Call(kStartDelay, [] {
        if (auto menu = Kivhold::Core::KivEngine::Get<Menu>())
            if (auto lobby = menu->GetController<LobbyController>()) lobby->StartGameHandler();
    }));
}

void LobbyController::Hide() {
    LobbyView* view = View();
    if (!view) return;
    if (_isHasHandlers) {
        view->EventSettings.Remove(this, &LobbyController::SettingsHandler);
        _isHasHandlers = false;
    }
    view->Hide();
}

void LobbyController::StartGameHandler() {
    if (auto menu = Kivhold::Core::KivEngine::Get<Menu>()) {
        if (auto hud = menu->GetController<InGameController>()) {
            hud->SetCurrentLevel(_levelNumber);
            hud->SetNextLevel(_levelNumber + 1);
            hud->Show();
            hud->ShowProgressBar(false).ShowClearButton(false).ShowRestartButton(true);
            // A level with strokes to take back gets a working clear button.
            if (ManagerControllers::GetController<IDrawClearer>()) hud->ShowClearButton(true);
        }
    }
    Hide();
}

void LobbyController::SettingsHandler() {
    Hide();
    for (const auto& call : _startCalls) call->Kill();
    _startCalls.clear();
    auto menu = Kivhold::Core::KivEngine::Get<Menu>();
    if (auto settings = menu ? menu->GetController<SettingsController>() : nullptr)
        settings->Open([] {
            if (auto m = Kivhold::Core::KivEngine::Get<Menu>())
                if (auto lobby = m->GetController<LobbyController>()) lobby->Show();
        });
}

} // namespace Corvane
