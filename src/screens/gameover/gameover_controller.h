#pragma once
// The fail screen's controller: restarts the level 2 s after it is shown unless the player
// restarts or skips first. Only one reload ever starts per show.
#include <memory>

#include "framework/tasks/delayed_call.h"
#include "screens/gameover/gameover_view.h"
#include "screens/lobby/played_level.h"
#include "shell/game/screen_controller.h"
#include "shell/level/level_manager.h"
#include "shell/save/save_box.h"

namespace Corvane {

class GameOverController : public ScreenController<GameOverController, GameOverView> {
public:
    static constexpr float kAutoRestartDelay = 2.0f;

    std::shared_ptr<Corvane::LevelManager> LevelManager;

    static auto InjectMembers() {
        return std::tuple_cat(ScreenController::InjectMembers(),
                              std::tuple{Kivhold::Inject::Injected(&GameOverController::LevelManager)});
    }

    void Show() override;
    void Hide() override;

    void RestartHandler();
    void SkipHandler();

private:
    void Unsubscribe();
    void SkipLevel();
    // Covers the screen, then runs aLoad with the level manager; the cover lifts and the lobby
    // greets the level once it has loaded.
    void ReloadBehindTransition(float aTransitionDelay, std::function<void(Corvane::LevelManager&)> aLoad);

    SaveBox _saveBox;
    PlayedLevel _played;
    bool _wasRewarded = false;
    bool _isHasHandlers = false;
    bool _isLeaving = false;  // a restart or skip is under way
    std::shared_ptr<Kivhold::Core::DelayedCall> _autoRestart;
};

} // namespace Corvane
