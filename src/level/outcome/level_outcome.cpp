/*
 * Looks the win and fail controllers up in the registry on each call and keeps no state of its
 * own, so the answers follow the controllers' IsActive flags, and a controller that is not
 * registered counts as not active.
 */
#include "level/outcome/level_outcome.h"

#include "level/active/manager_controllers.h"
#include "level/outcome/level_fail_controller.h"
#include "level/outcome/level_win_controller.h"

namespace Corvane::LevelOutcome {

bool IsWon() {
    const auto* win = ManagerControllers::GetController<LevelWinController>();
    return win && win->IsActive;
}

bool IsFailed() {
    const auto* fail = ManagerControllers::GetController<LevelFailController>();
    return fail && fail->IsActive;
}

bool IsOver() { return IsWon() || IsFailed(); }

void Win() {
    if (auto* win = ManagerControllers::GetController<LevelWinController>()) win->Activate();
}

void Fail() {
    if (auto* fail = ManagerControllers::GetController<LevelFailController>()) fail->Activate();
}

} // namespace Corvane::LevelOutcome
