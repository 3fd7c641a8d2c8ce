#pragma once
// The HUD: a top strip with the buttons, the coin counter and the level progress bar.
#include "framework/inject/inject_attribute.h"
#include "platform/scene/handle.h"
#include "screens/ingame/buttons_bar.h"
#include "screens/ingame/cash_bar.h"
#include "screens/ingame/level_progress.h"
#include "screens/toolkit/resize_screen_handler.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

class InGameView : public UIElement {
public:
    // Authored.
    platform::Handle<platform::Widget> top;
    platform::Handle<Corvane::CashBar> cashBar;
    platform::Handle<Corvane::ButtonsBar> buttonsBar;
    platform::Handle<Corvane::LevelProgress> levelProgress;

    std::shared_ptr<Corvane::ResizeScreenHandler> ResizeScreenHandler;
    static auto InjectMembers() { return std::tuple{Kivhold::Inject::Injected(&InGameView::ResizeScreenHandler)}; }

    InGameView& Show();
    InGameView& Hide();
    void UpdateVisual();

protected:
    void OnCreated() override;
};

} // namespace Corvane
