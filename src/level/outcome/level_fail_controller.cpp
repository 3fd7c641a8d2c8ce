/*
 * Ends the level as lost in a fixed order: input and movement stop, the resume location is saved
 * and reported, then the game-over screen is asked for and the screen flashes. Each controller it
 * stops is optional, so a level without one still ends.
 */
#include "monetisation/analytics/stats_wrapper.h"
#include "level/outcome/level_fail_controller.h"

#include <algorithm>
#include <string>

#include "level/active/manager_controllers.h"
#include "level/locations/locations_controller.h"
#include "level/shooting/i_path_drawing.h"
#include "level/shooting/move_controller.h"
#include "level/outcome/level_effect_controller.h"
#include "level/outcome/level_win_controller.h"
#include "level/outcome/resume_location.h"
#include "level/outcome/screens_access.h"
#include "screens/gameover/gameover_controller.h"
#include "shell/log/log.h"

namespace Corvane {

void LevelFailController::Activate() {
    if (IsActive) return;
    // LevelWinController makes the mirror check, so whichever outcome activates first holds.
    if (const auto* win = ManagerControllers::GetController<LevelWinController>(); win && win->IsActive) return;
    ActiveObject::Activate();
    if (auto* path = ManagerControllers::GetController<IPathDrawing>()) path->SetAllowlDraw(false);
    if (auto* move = ManagerControllers::GetController<MoveController>()) move->Deactivate();
    auto* locations = ManagerControllers::GetController<LocationsController>();
    // Also cancels the pending win and next-location calls. CurIndLocation survives this: a fail
    // while the camera travels from 2 to 3 still saves 2.
    if (locations) locations->Deactivate();

    // Before the camera has reached the first location the index is -1, which names no
    // location: the restart then begins at the first. So does a level without the manager.
    const int indLocation = locations ? std::max(locations->CurIndLocation, 0) : 0;
    // Save also returns the displayed level number, which the failure report needs.
    const int displayLevel = ResumeLocation::Save(indLocation);
    A::Log("LevelFailController indLocation = " + std::to_string(indLocation));
    StatsWrapper::LevelFailed(displayLevel);

    const auto showGameOver = [] {
        if (auto gameOver = MenuScreen<GameOverController>()) gameOver->Show();
    };
    if (BeforeScreen) {
        // BeforeScreen may call back much later; if this component is gone by then, no screen is
        // shown.
        platform::Handle<LevelFailController> self(this);
        BeforeScreen([self, showGameOver] {
            if (self.Get()) showGameOver();
        });
    } else {
        showGameOver();
    }
    if (auto* effects = ManagerControllers::GetController<LevelEffectController>())
        effects->ShowFlashCollorEffect(platform::Color::white);
}

} // namespace Corvane
