/*
 * Passes its own first frame and visibility changes on to the active object beside it, each only
 * if its flag is set. The target is looked up anew each time, so none is held between calls.
 */
#include "level/utils/execute_on_enable.h"

#include "level/active/active_object.h"
#include "platform/log/console.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

ActiveObject* ExecuteOnEnable::Target() const {
    ActiveObject* target = Object().Get<ActiveObject>();
    if (!target) platform::console::Warning("ExecuteOnEnable: no active object on its object", this);
    return target;
}

void ExecuteOnEnable::OnFirstFrame() {
    // With both flags off, a missing target gives no warning.
    if (!InitOnStart && !ActivateOnStart) return;
    ActiveObject* target = Target();
    if (!target) return;
    // Initialize comes before Activate when both are set.
    if (InitOnStart) target->Initialize();
    if (ActivateOnStart) target->Activate();
}

void ExecuteOnEnable::OnBecameVisible() {
    if (!ActivateOnBecameVisible) return;
    if (ActiveObject* target = Target()) target->Activate();
}

void ExecuteOnEnable::OnBecameInvisible() {
    if (!DeactivateOnBecameInvisible) return;
    if (ActiveObject* target = Target()) target->Deactivate();
}

} // namespace Corvane
