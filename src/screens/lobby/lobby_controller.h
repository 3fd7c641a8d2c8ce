#pragma once
// Greets every level with its number and hands over to the HUD by itself 3 s later.
#include <memory>
#include <vector>

#include "framework/tasks/delayed_call.h"
#include "screens/lobby/lobby_view.h"
#include "shell/game/screen_controller.h"
#include "shell/level/level_manager.h"
#include "shell/save/save_box.h"

namespace Corvane {

class LobbyController : public ScreenController<LobbyController, LobbyView> {
public:
    static constexpr float kStartDelay = 3.0f;

    std::shared_ptr<Corvane::LevelManager> LevelManager;

    static auto InjectMembers() {
        return std::tuple_cat(ScreenController::InjectMembers(),
                              std::tuple{Kivhold::Inject::Injected(&LobbyController::LevelManager)});
    }

    void Show() override;
    void Hide() override;

    void SettingsHandler();
    void StartGameHandler();

    bool IsShown() const { return View() && View()->Object().ActiveSelf(); }
    // The number the banner shows: the level being played.
    int LevelNumber() const { return _levelNumber; }

private:
    int _levelNumber = 1;
    SaveBox _saveBox;
    std::vector<std::shared_ptr<Kivhold::Core::DelayedCall>> _startCalls;  // automatic starts still pending
    bool _isHasHandlers = false;
};

} // namespace Corvane
