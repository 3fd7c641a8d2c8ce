/*
 * Registers the settings view, its switch and the switch's look records with the global type
 * registry, then adds checks for the widgets they need. Types go in from the inside out: the
 * shared pop-up types, the enum and the record, the switch that holds them, then the view. The
 * checks only collect issues, each under its field's path, so a view lacking two buttons reports
 * both.
 */
#include "screens/settings/settings_types.h"

#include "platform/data/data_files.h"
#include "platform/scene/type_registry.h"
#include "screens/rate_us/rate_us_types.h"
#include "screens/rate_us/view_checks.h"
#include "screens/settings/settings_toggle.h"
#include "screens/settings/settings_view.h"

namespace Corvane {

void RegisterSettingsTypes() {
    // Later calls skip the whole lambda, nested registration included, because a static local is
    // initialised once.
    static const bool registered = [] {
        // SettingsView names PopupPanelView as its base, and this call registers that type.
        RegisterRateUsTypes();
        auto& types = platform::TypeRegistry::Global();
        using State = SettingsToggle::State;
        using StateItem = SettingsToggle::StateItem;
        // On is the zero value and also the default state of a StateItem.
        types.AddEnum<State>("SettingsToggle.State", {{State::On, "On"}, {State::Off, "Off"}});
        types.AddRecordType<StateItem>("SettingsToggle.StateItem")
            .Field("state", &StateItem::state)
            .Field("togglePosition", &StateItem::togglePosition)
            .Field("backgroundAlpha", &StateItem::backgroundAlpha)
            .Field("iconSpriteName", &StateItem::iconSpriteName);
        types.AddComponentType<SettingsToggle, UIElement>("SettingsToggle")
            .Field("sprBackground", &SettingsToggle::sprBackground)
            .Field("sprIcon", &SettingsToggle::sprIcon)
            .Field("sprToggle", &SettingsToggle::sprToggle)
            .Field("states", &SettingsToggle::states);
        types.AddComponentType<SettingsView, PopupPanelView>("SettingsView")
            .Field("lblVersion", &SettingsView::lblVersion)
            .Field("btnClose", &SettingsView::btnClose)
            .Field("btnRateUs", &SettingsView::btnRateUs)
            .Field("toggleSounds", &SettingsView::toggleSounds)
            .Field("toggleVibro", &SettingsView::toggleVibro);
        // sprIcon is not checked: Redraw passes over a missing icon, and the knob and background
        // still show the value.
        platform::AddComponentValueCheck(typeid(SettingsToggle), [](const platform::Component& c, const std::string& path,
                                                                   platform::IssueList& issues) {
            const auto& toggle = static_cast<const SettingsToggle&>(c);
            RequireWidget(toggle.sprToggle, "sprToggle", path, issues, "the knob that slides");
            RequireWidget(toggle.sprBackground, "sprBackground", path, issues, "the background that lights up");
        });
        platform::AddComponentValueCheck(typeid(SettingsView), [](const platform::Component& c, const std::string& path,
                                                                 platform::IssueList& issues) {
            const auto& view = static_cast<const SettingsView&>(c);
            // Covers the top strip, panel and background; the lines below add what the settings
            // need beyond them.
            CheckPopupPanel(view, path, issues);
            RequireWidget(view.lblVersion, "lblVersion", path, issues, "its version line");
            RequireWidget(view.btnClose, "btnClose", path, issues, "its close button");
            RequireWidget(view.btnRateUs, "btnRateUs", path, issues, "its rate-us button");
            RequireWidget(view.toggleSounds, "toggleSounds", path, issues, "its sound switch");
            RequireWidget(view.toggleVibro, "toggleVibro", path, issues, "its vibration switch");
        });
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
