/*
 * Joins the settings view to the saved record, the sound device and the rate-us popup. Show
 * subscribes to the view, loads the record and sets the switches from it; a tap on a switch then
 * flips the record, redraws the switch and writes the record. Callbacks that run later hold no
 * pointer to this controller but find it again through the menu.
 */
#include "screens/settings/settings_controller.h"

#include "framework/core/kiv_engine.h"
#include "framework/tasks/kiv_delayed.h"
#include "platform/audio/audio_mixer.h"
#include "platform/data/resources.h"
#include "screens/rate_us/rate_us_controller.h"
#include "shell/game/build_version.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/components/audio_service.h"
#include "platform/scene/world.h"
#include "shell/game/game_template.h"
#include "shell/game/menu.h"
#include "shell/save/save_box_loader.h"

namespace Corvane {

using Kivhold::Core::KivDelayed;
using Kivhold::Core::KivEngine;

namespace {
// Does nothing when there is no menu or no settings controller, so a late callback simply ends.
template <class F>
void WithSettings(F aStep) {
    if (auto menu = KivEngine::Get<Menu>())
        if (auto settings = menu->GetController<SettingsController>()) aStep(*settings);
}
} // namespace

// The file is looked for with .json added but loaded without it. If the resources, the file or the
// loaded asset is missing, only the build part turns into a question mark.
std::string SettingsController::VersionLine() {
    platform::Resources* resources = platform::Resources::CurrentOrNull();
    const bool present = resources && resources->FileExists(std::string(kBuildVersionPath) + ".json");
    std::shared_ptr<BuildVersion> build = present ? resources->Load<BuildVersion>(kBuildVersionPath) : nullptr;
    return "Ver " + std::string(GameTemplate::Version) + " (build " + (build ? build->value : std::string("?")) + ")";
}

float SettingsController::VolumeFor(bool aEnableSounds) { return aEnableSounds ? 0.0f : -80.0f; }

SettingsController& SettingsController::OnNext(std::function<void()> aCallback) {
    _nextCallback.Set(std::move(aCallback));
    return *this;
}

// Acts only when aValue differs from the flag, so repeated calls neither add nor remove handlers
// twice. Without a view the flag stays as it was.
void SettingsController::Subscribe(bool aValue) {
    SettingsView* view = View();
    if (!view || _isHasHandlers == aValue) return;
    if (aValue) {
        view->EventClose.Add(this, &SettingsController::CloseHandler);
        view->EventRateUs.Add(this, &SettingsController::RateUsHandler);
        view->EventToggleSounds.Add(this, &SettingsController::ToggleSoundsHandler);
        view->EventToggleVibro.Add(this, &SettingsController::ToggleVibroHandler);
    } else {
        view->EventClose.Remove(this, &SettingsController::CloseHandler);
        view->EventRateUs.Remove(this, &SettingsController::RateUsHandler);
        view->EventToggleSounds.Remove(this, &SettingsController::ToggleSoundsHandler);
        view->EventToggleVibro.Remove(this, &SettingsController::ToggleVibroHandler);
    }
    _isHasHandlers = aValue;
}

void SettingsController::Show() {
    SettingsView* view = View();
    if (!view) return;
    Subscribe(true);
    // Must come before the switches are set from the record. It is read anew on each Show,
    // including the return from the rate-us popup.
    SaveBoxLoader::Load(_saveBox);
    if (SettingsToggle* toggle = view->toggleSounds.Get()) toggle->SetValue(_saveBox.enableSounds);
    if (SettingsToggle* toggle = view->toggleVibro.Get()) toggle->SetValue(_saveBox.enableVibro);
    view->SetVersion(VersionLine());
    view->Show();
}

void SettingsController::Hide() {
    Subscribe(false);
    if (SettingsView* view = View()) view->Hide();
}

void SettingsController::CloseHandler() {
    Hide();
    KivDelayed::Call(kNextDelay, [] { WithSettings([](SettingsController& settings) { settings._nextCallback.Invoke(); }); });
}

void SettingsController::RateUsHandler() {
    Hide();
    auto menu = KivEngine::Get<Menu>();
    auto rateUs = menu ? menu->GetController<RateUsController>() : nullptr;
    if (!rateUs) return;
    // The settings' own callback is not run on this path; it stays stored until CloseHandler runs
    // it, after the settings have come back and been closed.
    rateUs->OnNext([] { WithSettings([](SettingsController& settings) { settings.Show(); }); });
    rateUs->Show();
}

void SettingsController::ToggleSoundsHandler(SettingsToggle* aToggle) {
    // The record's value is flipped, not the switch's own, and the switch follows it. With sound
    // on, a tap stores false and sets the volume to -80; the next stores true and sets 0. Without
    // a world only the mixer step is skipped.
    _saveBox.enableSounds = !_saveBox.enableSounds;
    // The same mixer Game::audioMixer() names: the world's sound device's.
    if (platform::World* world = platform::World::CurrentOrNull())
        platform::AudioService::DeviceFor(*world).Mixer().SetParameter(platform::AudioMixer::kVolume,
                                                                       VolumeFor(_saveBox.enableSounds));
    if (aToggle) aToggle->SetValueAnimated(_saveBox.enableSounds);
    SaveBoxLoader::Write(_saveBox);
}

void SettingsController::ToggleVibroHandler(SettingsToggle* aToggle) {
    _saveBox.enableVibro = !_saveBox.enableVibro;
    if (aToggle) aToggle->SetValueAnimated(_saveBox.enableVibro);
    SaveBoxLoader::Write(_saveBox);
}

} // namespace Corvane
