/*
 * Puts a course's screens up when the run starts and takes them down when it ends. Both functions
 * fetch the controllers from the menu on each call and keep no state between calls, so without a
 * menu they do nothing.
 */
#include "level/course/course_screens.h"

#include "framework/core/kiv_engine.h"
#include "screens/health_bar/health_bar_controller.h"
#include "screens/ingame/ingame_controller.h"
#include "screens/touch_stick/touch_stick_controller.h"
#include "shell/game/menu.h"

namespace Corvane::CourseScreens {

void Start() {
    auto menu = Kivhold::Core::KivEngine::Get<Menu>();
    if (!menu) return;
    if (!menu->ContainsController<TouchStickController>()) menu->Create<TouchStickController>();
    if (!menu->ContainsController<HealthBarController>()) menu->Create<HealthBarController>();
    // The calls here use the looked-up controllers without a check, so both must have been made by
    // the guarded creation above.
    menu->GetController<TouchStickController>()->SetEnable(true).SetVisible(true).Reset().Show();
    menu->GetController<HealthBarController>()->Show();
}

void EndRun() {
    auto menu = Kivhold::Core::KivEngine::Get<Menu>();
    if (!menu) return;
    if (auto stick = menu->GetController<TouchStickController>()) {
        stick->SetEnable(false).SetVisible(false).Reset();
        stick->Hide();
    }
    if (auto ingame = menu->GetController<InGameController>()) ingame->ShowRestartButton(false).ShowProgressBar(false);
    if (auto bars = menu->GetController<HealthBarController>()) bars->Hide();
}

} // namespace Corvane::CourseScreens
