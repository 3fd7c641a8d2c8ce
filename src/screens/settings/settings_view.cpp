/*
 * Connects the buttons and switches to the view's events while the pop-up is shown. Show attaches
 * the handlers before it calls ShowPanel, and Hide detaches them before HidePanel, so taps are no
 * longer passed on once hiding starts.
 */
#include "screens/settings/settings_view.h"

namespace Corvane {

SettingsView& SettingsView::Show() {
    // Keeps a second Show without a Hide between from adding the handlers again.
    if (!_isHasHandlers) {
        if (UIButtonTrigger* button = btnClose.Get()) button->EventClick.Add(this, &SettingsView::CloseClicked);
        if (UIButtonTrigger* button = btnRateUs.Get()) button->EventClick.Add(this, &SettingsView::RateUsClicked);
        if (SettingsToggle* toggle = toggleSounds.Get()) toggle->EventChange.Add(this, &SettingsView::SoundsChanged);
        if (SettingsToggle* toggle = toggleVibro.Get()) toggle->EventChange.Add(this, &SettingsView::VibroChanged);
        _isHasHandlers = true;
    }
    SetActive(true);
    // The close button is made opaque and active on every Show, not just the first.
    if (UIButtonTrigger* button = btnClose.Get()) {
        button->SetAlpha(1.0f);
        button->SetActive(true);
    }
    ShowPanel();
    return *this;
}

SettingsView& SettingsView::Hide() {
    // Without an earlier Show the removals are skipped, but HidePanel still runs.
    if (_isHasHandlers) {
        if (UIButtonTrigger* button = btnClose.Get()) button->EventClick.Remove(this, &SettingsView::CloseClicked);
        if (UIButtonTrigger* button = btnRateUs.Get()) button->EventClick.Remove(this, &SettingsView::RateUsClicked);
        if (SettingsToggle* toggle = toggleSounds.Get()) toggle->EventChange.Remove(this, &SettingsView::SoundsChanged);
        if (SettingsToggle* toggle = toggleVibro.Get()) toggle->EventChange.Remove(this, &SettingsView::VibroChanged);
        _isHasHandlers = false;
    }
    HidePanel();
    return *this;
}

void SettingsView::SetVersion(const std::string& aValue) {
    if (platform::Label* label = lblVersion.Get()) label->SetText(aValue);
}

} // namespace Corvane
