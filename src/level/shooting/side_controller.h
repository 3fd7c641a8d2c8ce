#pragma once
// The three side buttons of the level's overlay; their clicks are bound in the level's data.
#include "level/active/active_object.h"
#include "platform/scene/handle.h"
#include "platform/ui/hit_area.h"

namespace Corvane {

class SideController : public ActiveObject {
public:
    platform::Handle<platform::UiHitArea> LeftSideButton;
    platform::Handle<platform::UiHitArea> RightSideButton;
    platform::Handle<platform::UiHitArea> CenterSideButton;

    // Activates itself as well.
    void Initialize() override;

    void ClickRight() { ButtonsOnMoveRight(); }
    void ClickLeft() { ButtonsOnMoveLeft(); }
    void ClickCenter() { ButtonsOnMoveCenter(); }
    // The button of the side moved to is the one that cannot be pressed.
    void ButtonsOnMoveRight() { SetInteractable(false, true, true); }
    void ButtonsOnMoveLeft() { SetInteractable(true, false, true); }
    void ButtonsOnMoveCenter() { SetInteractable(true, true, false); }

    void InteractableAllButtons(bool aShow) { SetInteractable(aShow, aShow, aShow); }
    void ShowAllButtons(bool aShow);

private:
    void SetInteractable(bool right, bool left, bool center);
};

} // namespace Corvane
