/*
 * Stands between the level code and the HUD widgets: calls are passed to the cash bar, the
 * progress bar or the buttons, and are skipped when the view or widget is absent. The Show methods
 * return the controller so that calls can be chained. The restart button runs the longest path
 * here: it puts the HUD away, stops the level, covers the screen, and reloads the last scene
 * behind the cover.
 */
#include "screens/ingame/ingame_controller.h"

#include "framework/core/kiv_engine.h"
#include "level/active/i_draw_clearer.h"
#include "level/active/manager_controllers.h"
#include "level/outcome/level_start_controller.h"
#include "screens/debriefing/debriefing_controller.h"
#include "screens/toolkit/view_position.h"
#include "screens/transition/transition_controller.h"
#include "shell/game/menu.h"

namespace Corvane {

// The view and its widget handle can each be empty, so callers of these three lookups must test
// the result.
CashBar* InGameController::Bar() const { return View() ? View()->cashBar.Get() : nullptr; }
LevelProgress* InGameController::Progress() const { return View() ? View()->levelProgress.Get() : nullptr; }
ButtonsBar* InGameController::Buttons() const { return View() ? View()->buttonsBar.Get() : nullptr; }

void InGameController::Show() {
    if (InGameView* view = View()) view->Show();
}

void InGameController::Hide() {
    if (InGameView* view = View()) view->Hide();
}

float InGameController::Cash() const { return Bar() ? Bar()->Value() : 0.0f; }
void InGameController::SetCash(float aValue) {
    // The float argument picks the CashBar overload that counts smoothly; SetCashValue passes an
    // int and jumps at once.
    if (CashBar* bar = Bar()) bar->SetValue(aValue);
}
int InGameController::CurrentLevel() const { return Progress() ? Progress()->CurrentLevel() : 0; }
void InGameController::SetCurrentLevel(int aValue) {
    if (Corvane::LevelProgress* bar = Progress()) bar->SetCurrentLevel(aValue);
}
int InGameController::NextLevel() const { return Progress() ? Progress()->NextLevel() : 0; }
void InGameController::SetNextLevel(int aValue) {
    if (Corvane::LevelProgress* bar = Progress()) bar->SetNextLevel(aValue);
}
void InGameController::SetLevelProgress(float aValue) {
    // Jumps to the value, whereas SetProgress below eases towards it.
    if (Corvane::LevelProgress* bar = Progress()) bar->SetProgressNow(aValue);
}

InGameController& InGameController::ShowCashBar(bool aValue) {
    if (CashBar* bar = Bar()) bar->Show(aValue);
    return *this;
}

InGameController& InGameController::ShowProgressBar(bool aValue) {
    if (Corvane::LevelProgress* bar = Progress()) bar->Show(aValue);
    return *this;
}

InGameController& InGameController::ShowRestartButton(bool aValue) {
    ButtonsBar* bar = Buttons();
    if (!bar) return *this;
    // Remove first, so the handler is never attached twice.
    bar->EventRestart.Remove(this, &InGameController::RestartHandler);
    if (aValue) {
        bar->Show();
        bar->EventRestart.Add(this, &InGameController::RestartHandler);
    } else {
        // The clear button shares this bar, so whichever of the two Show methods was called last
        // decides whether the bar is seen.
        bar->Hide();
    }
    return *this;
}

InGameController& InGameController::ShowClearButton(bool aValue) {
    ButtonsBar* bar = Buttons();
    if (!bar) return *this;
    // Removing before adding keeps repeated calls with true from attaching the handler twice; with
    // false the removal is all that is needed.
    bar->EventClear.Remove(this, &InGameController::ClearHandler);
    if (aValue) {
        bar->Show();
        bar->EventClear.Add(this, &InGameController::ClearHandler);
    } else {
        bar->Hide();  // the whole bar, as for the restart button
    }
    return *this;
}

InGameController& InGameController::SetCashValue(int aValue) {
    // The int overload sets the counter without counting.
    if (CashBar* bar = Bar()) bar->SetValue(aValue);
    return *this;
}

InGameController& InGameController::SetProgress(float aValue) {
    if (Corvane::LevelProgress* bar = Progress()) bar->SetProgress(aValue);
    return *this;
}

platform::Vector3 InGameController::GetCashBarPosition() const {
    CashBar* bar = Bar();
    if (!bar || !View()) return {};
    // Measured relative to the view and moved 30 units to the right. Without a bar or view the
    // result is the zero vector.
    return PositionInView(bar->GetTransform(), View()->GetTransform()) + platform::Vector3{30, 0, 0};
}

void InGameController::RestartHandler() {
    Hide();
    // Detaches this handler as well as hiding the bar, so a second press during the transition
    // cannot start another reload.
    ShowRestartButton(false).ShowProgressBar(false);
    // The level's input and movers stop before the level goes.
    if (auto* start = ManagerControllers::GetController<LevelStartController>()) start->OnRestartLevel();
    auto menu = Kivhold::Core::KivEngine::Get<Menu>();
    if (auto debriefing = menu ? menu->GetController<DebriefingController>() : nullptr) debriefing->Hide();
    auto transition = menu ? menu->GetController<TransitionController>() : nullptr;
    if (!transition) return;
    // A local copy lets the callback keep the level manager alive without capturing this
    // controller.
    std::shared_ptr<Corvane::LevelManager> levels = LevelManager;
    // The callback is set before Show starts the cover, and the level is unloaded only once the
    // cover is complete, so the swap is not seen.
    transition->OnShowComplete([levels, transition] {
        if (!levels) return;
        // Set before the load begins, so the cover is lifted even if loading finishes straight
        // away.
        levels->OnLoaded([transition] { transition->Hide(); });
        levels->UnloadCurrentAndLoad(levels->LastScene());
    });
    transition->Show(0.25f);
}

void InGameController::ClearHandler() {
    // Looked up by interface, so the HUD need not know which controller draws the strokes; with
    // none present the press does nothing.
    if (auto* strokes = ManagerControllers::GetController<IDrawClearer>()) strokes->ClearLastDraw();
}

} // namespace Corvane
