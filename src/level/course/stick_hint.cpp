/*
 * One flag drives the hint: it is set on the first frame and cleared once, after which the frame
 * check returns at once.
 */
#include "level/course/stick_hint.h"

#include "framework/core/kiv_engine.h"
#include "level/outcome/level_outcome.h"
#include "screens/touch_stick/touch_stick_controller.h"
#include "shell/game/menu.h"

namespace Corvane {

void StickHint::OnFirstFrame() {
    _showing = true;
    if (platform::SceneObject* shown = content.Get()) shown->SetActive(true);
}

void StickHint::OnFrame() {
    if (!_showing) return;
    auto menu = Kivhold::Core::KivEngine::Get<Menu>();
    // Asked for each frame, since the stick may be made after this hint's first frame.
    auto stick = menu ? menu->GetController<TouchStickController>() : nullptr;
    if ((stick && stick->IsTouched()) || LevelOutcome::IsOver()) {
        _showing = false;
        if (platform::SceneObject* shown = content.Get()) shown->SetActive(false);
    }
}

} // namespace Corvane
