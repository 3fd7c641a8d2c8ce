#pragma once
// Escape (the phone's back key) in a level: opens the pause popup, and in the popup resumes.
// While it shows, game time stands still. Restart reloads the level as the HUD's button does;
// quit saves and asks the application to end.
#include <memory>

#include "framework/core/kiv_systems.h"
#include "framework/inject/inject_attribute.h"
#include "screens/popup/pause_view.h"
#include "shell/game/screen_controller.h"
#include "shell/level/level_manager.h"

namespace Corvane {

class PauseController : public ScreenController<PauseController, PauseView>, public Kivhold::Core::IExecuteSystem {
public:
    std::shared_ptr<Corvane::LevelManager> LevelManager;

    static auto InjectMembers() {
        return std::tuple_cat(ScreenController::InjectMembers(),
                              std::tuple{Kivhold::Inject::Injected(&PauseController::LevelManager)});
    }

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Show() override;
    void Hide() override;
    void Execute() override;

    bool IsShown() const { return _isShown; }
    // A level is being played and no other screen is in the way (cover, win or fail screen).
    bool CanPause() const;

    void ResumeHandler();
    // The settings open over the level with time running (every level waits for its player);
    // closing them brings the popup back.
    void SettingsHandler();
    void RestartHandler();
    void QuitHandler();

private:
    float _timeScale = 1.0f;
    bool _isShown = false;
};

} // namespace Corvane
