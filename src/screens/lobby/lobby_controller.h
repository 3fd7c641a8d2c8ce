#pragma once
// Greets every level with its number and hands over to the HUD by itself 3 s later.
#include "screens/lobby/lobby_view.h"
#include "shell/game/screen_controller.h"
#include "shell/save/save_box.h"

namespace Corvane {

class LobbyController : public ScreenController<LobbyController, LobbyView> {
public:
    static constexpr float kStartDelay = 3.0f;

    void Show() override;
    void Hide() override;

    void SettingsHandler();
    void StartGameHandler();

private:
    SaveBox _saveBox;
    bool _isHasHandlers = false;
};

} // namespace Corvane
