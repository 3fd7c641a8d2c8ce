/*
 * Passes changes of this object's visibility on to its target, each direction behind its own flag.
 */
#include "level/camera/activator_camera_became.h"

#include "platform/scene/scene_object.h"

namespace Corvane {

Corvane::ActiveObject* ActivatorCameraBecame::Target() const {
    // The member ActiveObject hides the class of that name here, hence the qualified type.
    if (Corvane::ActiveObject* chosen = ActiveObject.Get()) return chosen;
    return Object().Get<Corvane::ActiveObject>();
}

void ActivatorCameraBecame::ActivateObject(Corvane::ActiveObject& obj) {
    // Coming into view again skips Initialize once the flag is set.
    if (!obj.IsInitialized) obj.Initialize();
    obj.Activate();
}

void ActivatorCameraBecame::OnBecameVisible() {
    if (!ActivateOnVisible) return;
    if (Corvane::ActiveObject* target = Target()) ActivateObject(*target);
}

void ActivatorCameraBecame::OnBecameInvisible() {
    if (!DeactivateOninvisible) return;
    if (Corvane::ActiveObject* target = Target()) target->Deactivate();
}

} // namespace Corvane
