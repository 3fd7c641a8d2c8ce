#pragma once
// A look at the screens without a level: a preview scene carries this component with the
// widgets to show, and on its first frame it moves them under the UI root, lifts the cover and
// shows what it is asked to. Used for screenshots (corvane --scene ScreensPreview).
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "screens/toolkit/ui_button_trigger.h"

namespace Corvane {

class ScreenPreview : public platform::Component {
public:
    // Authored.
    bool hideTransition = true;
    std::string popupText;  // empty: no toast
    platform::Handle<UIButtonTrigger> pressButton;  // held down from the first frame
    // Screens to show, in order: "Lobby", "InGame" (with every widget), "Debriefing",
    // "GameOver", "Coins" (a flight from the middle to the HUD's counter).
    std::vector<std::string> screens;

protected:
    void OnFirstFrame() override;

private:
    void ShowScreen(const std::string& aName);
};

void RegisterPreviewTypes();

} // namespace Corvane
