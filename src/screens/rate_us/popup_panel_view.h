#pragma once
// What the settings and rate-us pop-ups share: the win and fail screens' panel (darkening, top
// strip, popup panel) on quicker timings: the panel pops up a quarter second after the strip and
// leaves after a tenth.
#include "screens/toolkit/panel_screen_view.h"

namespace Corvane {

class PopupPanelView : public PanelScreenView {
public:
    static constexpr float kBackgroundAlpha = 0.75f;

protected:
    void ShowPanel() { PanelScreenView::ShowPanel(kBackgroundAlpha, 0.25f); }
    void HidePanel() { PanelScreenView::HidePanel(0.1f); }
};

} // namespace Corvane
