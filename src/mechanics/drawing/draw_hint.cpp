/*
 * The first frame decides whether the hint stays. If it does, its first child is hidden and two
 * events compete: the ShowDelay timer shows that child, and the first laid segment ends the hint
 * for good.
 */
#include "mechanics/drawing/draw_hint.h"

#include "level/active/manager_controllers.h"
#include "level/shooting/cursor_controller.h"
#include "mechanics/drawing/draw_controller.h"
#include "platform/scene/scene_object.h"
#include "shell/save/save_box_loader.h"

namespace Corvane {

void DrawHint::OnFirstFrame() {
    if (!AnyLevel && SaveBoxLoader::Load().displayLevelIndex > kLastLevelShown) {
        Object().SetActive(false);
        return;
    }
    if (Object().ChildCount() > 0) Object().Child(0).SetActive(false);
    if (auto* draw = ManagerControllers::GetController<DrawController>())
        draw->EventLineStartDraw.Add(Life(), this, &DrawHint::OnLineStartDraw);
    After(ShowDelay, [this] { Show(); });
}

void DrawHint::Show() {
    // A stroke begun at 2 s sets _done, so a timer due at 3.2 s must not bring the guide back.
    if (_done) return;
    _showing = true;
    if (Object().ChildCount() > 0) Object().Child(0).SetActive(true);
}

void DrawHint::OnLineStartDraw() {
    _done = true;
    _showing = false;
    Object().SetActive(false);
}

} // namespace Corvane
