/*
 * Ends the level as won in three steps: Activate records the win and waits, ShowWinScreen brings
 * up the debriefing and listens for its next event, and OnNextHendler closes it and loads the next
 * level after another wait. The restart button is hidden during both waits and visible in between.
 */
#include "level/outcome/level_win_controller.h"

#include "level/active/manager_controllers.h"
#include "level/camera/level_camera.h"
#include "level/outcome/level_fail_controller.h"
#include "level/shooting/i_path_drawing.h"
#include "level/outcome/resume_location.h"
#include "level/outcome/screens_access.h"
#include "platform/audio/components/audio_source_component.h"
#include "platform/scene/scene_object.h"
#include "screens/debriefing/debriefing_controller.h"
#include "screens/ingame/ingame_controller.h"
#include "monetisation/analytics/stats_wrapper.h"
#include "shell/log/log.h"

namespace Corvane {

void LevelWinController::Activate() {
    if (IsActive) return;
    // Together with the same check in LevelFailController this makes the first outcome final, so a
    // shot timer running out before the win screen cannot turn the win into a loss.
    if (const auto* fail = ManagerControllers::GetController<LevelFailController>(); fail && fail->IsActive) return;
    ActiveObject::Activate();
    if (auto* path = ManagerControllers::GetController<IPathDrawing>()) path->SetAllowlDraw(false);

    // Location 0 makes the next start begin at the first location; the returned number is the
    // level reported as completed.
    StatsWrapper::LevelCompleted(ResumeLocation::Save(0));

    if (auto ingame = MenuScreen<InGameController>()) ingame->ShowRestartButton(false);
    After(kScreenDelay, [this] {
        if (!BeforeScreen) return ShowWinScreen();
        platform::Handle<LevelWinController> self(this);
        BeforeScreen([self] {
            if (LevelWinController* win = self.Get()) win->ShowWinScreen();
        });
    });
}

void LevelWinController::ShowWinScreen() {
    if (platform::AudioSourceComponent* sound = WinSound.Get()) sound->Play();
    if (auto debriefing = MenuScreen<DebriefingController>()) {
        debriefing->Show();
        // Owned by this component: a level unloaded before "next" leaves no handler behind.
        debriefing->EventOnNext.Add(Life(), this, &LevelWinController::OnNextHendler);
    }
    if (auto ingame = MenuScreen<InGameController>()) ingame->ShowRestartButton(true);
    // The confetti is the win screen's own, drawn above its darkening; the level's would lie
    // under it.
}

void LevelWinController::OnNextHendler() {
    A::Log("LevelWinController OnNextHendler");
    auto debriefing = MenuScreen<DebriefingController>();
    if (debriefing) {
        // Removed before the wait, so a second next event cannot schedule a second load.
        debriefing->EventOnNext.Remove(this, &LevelWinController::OnNextHendler);
        debriefing->Hide();
    }
    if (auto ingame = MenuScreen<InGameController>()) ingame->ShowRestartButton(false);
    // The screen is looked up again when the wait ends, so nothing is held meanwhile and a missing
    // screen just skips the load.
    After(kNextLevelDelay, [] {
        if (auto screen = MenuScreen<DebriefingController>()) screen->LoadNextLevel();
    });
}

} // namespace Corvane
