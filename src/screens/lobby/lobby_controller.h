#pragma once
// Greets every level with its number and hands over to the HUD by itself 3 s later.
#include <memory>
#include <vector>

#include "framework/tasks/delayed_call.h"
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
    std::vector<std::shared_ptr<Kivhold::Core::DelayedCall>> _startCalls;  // automatic starts still pending
    bool _isHasHandlers = false;
};

} // namespace Corvane
