#pragma once
// The toast screen: shows its text, and hides the view when the toast has run its course.
#include <string>

#include "shell/game/screen_controller.h"
#include "screens/popup/popup_notify_view.h"

namespace Corvane {

class PopupNotifyController : public ScreenController<PopupNotifyController, PopupNotifyView> {
public:
    void AddedToEngine() override;
    void RemovedFromEngine() override;

    PopupNotifyController& SetDescription(const std::string& aValue);
    void Show() override;
    void Hide() override;

private:
    void Completed();
};

} // namespace Corvane
