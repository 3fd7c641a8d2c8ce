/*
 * Switches three buttons between pressable and blocked, and between shown and hidden. The click
 * handlers in the header end in SetInteractable, which sets all three flags at once, so no earlier
 * state lingers. An unassigned button is skipped.
 */
#include "level/shooting/side_controller.h"

#include "platform/scene/scene_object.h"

namespace Corvane {
namespace {

void Interactable(platform::UiHitArea* button, bool interactable) {
    if (button) button->disabled = !interactable;
}

void Show(platform::UiHitArea* button, bool show) {
    if (button) button->Object().SetActive(show);
}

} // namespace

void SideController::Initialize() {
    ActiveObject::Initialize();
    ActiveObject::Activate();
}

// The order is right, left, center, unlike the fields' order; swapped arguments compile silently
// because all three are bool.
void SideController::SetInteractable(bool right, bool left, bool center) {
    Interactable(RightSideButton.Get(), right);
    Interactable(LeftSideButton.Get(), left);
    Interactable(CenterSideButton.Get(), center);
}

void SideController::ShowAllButtons(bool aShow) {
    Show(RightSideButton.Get(), aShow);
    Show(LeftSideButton.Get(), aShow);
    Show(CenterSideButton.Get(), aShow);
}

} // namespace Corvane
