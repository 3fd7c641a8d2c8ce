#pragma once
// The settings pop-up. Each switch writes the saved record at once; the sound switch also mutes
// or unmutes the game's mixer. Closing runs the opener's callback once, a quarter second later.
#include <functional>
#include <string>

#include "platform/flow/one_shot.h"
#include "screens/settings/settings_view.h"
#include "shell/game/screen_controller.h"
#include "shell/save/save_box.h"

namespace Corvane {

class SettingsController : public ScreenController<SettingsController, SettingsView> {
public:
    static constexpr float kNextDelay = 0.25f;
    static constexpr const char* kBuildVersionPath = "Corvane/BuildVersion";

    void Show() override;
    void Hide() override;
    SettingsController& OnNext(std::function<void()> aCallback);
    // What every opener does: show the settings and come back to aThen when they close.
    void Open(std::function<void()> aThen) { OnNext(std::move(aThen)).Show(); }

    // "Ver 1.4.0 (build 12)", or "(build ?)" without the build-version asset.
    static std::string VersionLine();
    // The mixer's "Volume" for a sound setting: 0 dB on, -80 dB off.
    static float VolumeFor(bool aEnableSounds);

private:
    void Subscribe(bool aValue);
    void CloseHandler();
    void RateUsHandler();
    void ToggleSoundsHandler(SettingsToggle* aToggle);
    void ToggleVibroHandler(SettingsToggle* aToggle);

    bool _isHasHandlers = false;
    SaveBox _saveBox;
    platform::OneShot<> _nextCallback;
};

} // namespace Corvane
