/*
 * Shows an image after a delay and hides it when a screen transition starts. OnFirstFrame sets up
 * both the timer and the subscription; whichever of the transition and the component's destruction
 * comes first removes the subscription.
 */
#include "level/tutorials/delay_image_activate.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/sprite.h"
#include "screens/transition/transition_controller.h"

namespace Corvane {

void DelayImageActivate::OnFirstFrame() {
    After(DelayActivate, [this] { SetImageEnabled(true); });
    // The transition screen outlives the level: the subscription must go with this component.
    _transition = TransitionController::EventStartTransition().Add(Life(), [this] { OnStartTransition(); });
}

void DelayImageActivate::OnStartTransition() {
    TransitionController::EventStartTransition().Remove(_transition);
    // Cleared so that OnDestroyed does not remove the same subscription again.
    _transition = {};
    SetImageEnabled(false);
}

void DelayImageActivate::OnDestroyed() {
    if (_transition) TransitionController::EventStartTransition().Remove(_transition);
}

void DelayImageActivate::SetImageEnabled(bool enabled) {
    if (auto* image = Object().Get<platform::Sprite>()) image->SetEnabled(enabled);
}

} // namespace Corvane
