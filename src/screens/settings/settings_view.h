#pragma once
// The settings pop-up: the sound and vibration switches, a rate-us button, a close button and
// the version line. It passes taps on as its events; the controller decides what they do.
#include <string>

#include "platform/flow/event.h"
#include "platform/ui/label.h"
#include "screens/rate_us/popup_panel_view.h"
#include "screens/settings/settings_toggle.h"
#include "screens/toolkit/ui_button_trigger.h"

namespace Corvane {

class SettingsView : public PopupPanelView {
public:
    platform::Event<> EventClose;
    platform::Event<> EventRateUs;
    SettingsToggleDelegate EventToggleSounds;
    SettingsToggleDelegate EventToggleVibro;

    // Authored.
    platform::Handle<platform::Label> lblVersion;
    platform::Handle<UIButtonTrigger> btnClose;
    platform::Handle<UIButtonTrigger> btnRateUs;
    platform::Handle<SettingsToggle> toggleSounds;
    platform::Handle<SettingsToggle> toggleVibro;

    SettingsView& Show();
    SettingsView& Hide();
    void SetVersion(const std::string& aValue);

private:
    void CloseClicked() { EventClose.Raise(); }
    void RateUsClicked() { EventRateUs.Raise(); }
    void SoundsChanged(SettingsToggle* aToggle) { EventToggleSounds.Raise(aToggle); }
    void VibroChanged(SettingsToggle* aToggle) { EventToggleVibro.Raise(aToggle); }

    bool _isHasHandlers = false;
};

} // namespace Corvane
