/*
 * Couples the HUD view to the level manager. The private lookups fetch the widgets from the view
 * when needed, so the controller keeps no copy of cash, level or progress and the widgets stay the
 * one source for them.
 */
#pragma once
// The HUD while a level is played. Other screens drive it through the chainable calls.
#include "framework/core/kiv_systems.h"
#include "platform/math/vector3.h"
#include "screens/ingame/ingame_view.h"
#include "shell/game/screen_controller.h"
#include "shell/level/level_manager.h"

namespace Corvane {

class InGameController : public ScreenController<InGameController, InGameView>, public Kivhold::Core::IExecuteSystem {
public:
    // Filled by injection through InjectMembers; a restart does no reload while it is null.
    std::shared_ptr<Corvane::LevelManager> LevelManager;

    static auto InjectMembers() {
        // Joined to the base class's list, so the members injected there are not lost.
        return std::tuple_cat(ScreenController::InjectMembers(),
                              std::tuple{Kivhold::Inject::Injected(&InGameController::LevelManager)});
    }

    void Show() override;
    void Hide() override;
    // Nothing to do here: the counter and the progress bar animate in their own OnFrame.
    void Execute() override {}

    float Cash() const;
    void SetCash(float aValue);
    int CurrentLevel() const;
    void SetCurrentLevel(int aValue);
    int NextLevel() const;
    void SetNextLevel(int aValue);
    void SetLevelProgress(float aValue);

    InGameController& ShowCashBar(bool aValue);
    InGameController& ShowProgressBar(bool aValue);
    InGameController& ShowRestartButton(bool aValue);
    InGameController& ShowClearButton(bool aValue);
    InGameController& SetCashValue(int aValue);
    InGameController& SetProgress(float aValue);
    // The coin counter in the view's space: where flying coins land.
    platform::Vector3 GetCashBarPosition() const;

    void RestartHandler();
    void ClearHandler();

private:
    CashBar* Bar() const;
    Corvane::LevelProgress* Progress() const;
    ButtonsBar* Buttons() const;
};

} // namespace Corvane
