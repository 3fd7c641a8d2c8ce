// The settings pop-up as a player meets it: opened from the lobby, its switches kept in the
// saved record and applied to the mixer, the version line, closing back to the lobby; and the
// sound setting applied at the next start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../toolkit/level_loop_fixture.h"
#include "platform/audio/components/audio_service.h"
#include "platform/audio/audio_device.h"
#include "platform/log/capture.h"
#include "screens/ingame/ingame_controller.h"
#include "screens/lobby/lobby_controller.h"
#include "screens/rate_us/rate_us_controller.h"
#include "screens/settings/settings_controller.h"
#include "screens/settings/settings_types.h"
#include "platform/storage/storage.h"

namespace {

using Corvane::SettingsController;
using Corvane::SettingsToggle;

// Works on a started level with the lobby, and reads the results where they take effect: the
// mixer's volume and the stored preferences, beside the switches themselves.
class SettingsTest : public screens_test::LevelLoopGame {
protected:
    SettingsController& settings = Controller<SettingsController>();
    Corvane::SettingsView& view = *settings.View();
    Corvane::LobbyController& lobby = Controller<Corvane::LobbyController>();

    // Dereferences the looked-up value, so the mixer must have a parameter of this name.
    float Volume() { return *platform::AudioService::DeviceFor(world).Mixer().Parameter("Volume"); }
    bool Up(const platform::Component& aComponent) { return aComponent.Object().ActiveInHierarchy(); }
    void TapToggle(platform::Handle<SettingsToggle> aToggle) { Tap(*aToggle.Get()->Object().Get<Corvane::UIButtonTrigger>()); }
    // The -1 default tells a key that was not written apart from a switch stored as 0.
    int StoredInt(const char* aKey) { return platform::storage::Prefs().GetInt(aKey, -1); }
};

TEST_F(SettingsTest, TheLobbyOpensThemAndWaitsUntilTheyClose) {
    lobby.Show();  // as the level's start does
    Corvane::UIButtonTrigger& button = *lobby.View()->btnSettings.Get();
    EXPECT_TRUE(Up(button)) << "the settings button shows while the lobby is up";
    Run(0.6f);
    Tap(button);
    Run(0.6f);
    EXPECT_TRUE(Up(view));
    // The lobby had used 0.6 s of its 3 s countdown when the button was tapped; 4 s would let it
    // run out if opening the settings did not stop it.
    Run(4.0f);
    auto& hud = Controller<Corvane::InGameController>();
    EXPECT_FALSE(Up(*hud.View())) << "no automatic start while the settings are open";

    Tap(*view.btnClose.Get());
    // 0.2 s is short of the quarter second, and the 0.1 s added below passes it.
    Run(0.2f);
    EXPECT_FALSE(Up(*lobby.View())) << "the lobby comes back a quarter second after closing";
    Run(0.1f);
    EXPECT_TRUE(Up(*lobby.View()));
    Run(0.6f);
    EXPECT_FALSE(Up(view));
    // The lobby came back about 0.25 s after closing, so by now it has been up for about 3.15 s:
    // the countdown starts afresh and does not resume with the 2.4 s it had left.
    Run(2.5f);
    EXPECT_TRUE(Up(*hud.View())) << "and then starts the level by itself";
}

TEST_F(SettingsTest, AFreshInstallShowsBothSwitchesOnAndTheyAreKept) {
    settings.Show();
    Run(0.6f);
    EXPECT_TRUE(view.toggleSounds.Get()->Value());
    EXPECT_TRUE(view.toggleVibro.Get()->Value());
    // 0 is the level with sound on; switching it off sets -80.
    EXPECT_EQ(Volume(), 0.0f);

    TapToggle(view.toggleSounds);
    // Saving may still be going on after the tap, so the test waits for it before reading the
    // store.
    platform::storage::Prefs().WaitForSaves();
    EXPECT_EQ(StoredInt("enableSounds"), 0);
    EXPECT_EQ(Volume(), -80.0f);
    EXPECT_FALSE(view.toggleSounds.Get()->Value());
    // Reads 1 and not the -1 of an absent key, although only the sound switch was tapped.
    EXPECT_EQ(StoredInt("enableVibro"), 1);

    TapToggle(view.toggleSounds);
    platform::storage::Prefs().WaitForSaves();
    EXPECT_EQ(StoredInt("enableSounds"), 1) << "written again";
    EXPECT_EQ(Volume(), 0.0f);

    TapToggle(view.toggleVibro);
    platform::storage::Prefs().WaitForSaves();
    EXPECT_EQ(StoredInt("enableVibro"), 0);
    EXPECT_EQ(Volume(), 0.0f) << "vibration leaves the sound alone";
}

TEST_F(SettingsTest, TheSwitchSlidesToItsNewPlace) {
    settings.Show();
    Run(0.6f);
    SettingsToggle& toggle = *view.toggleSounds.Get();
    const float on = toggle.sprToggle.Get()->GetTransform().LocalPosition().x;
    TapToggle(view.toggleSounds);
    // A single frame catches the knob on its way. It must lie strictly between the two ends, so a
    // knob that jumps straight to its place fails.
    world.RunFrame();
    const float moving = toggle.sprToggle.Get()->GetTransform().LocalPosition().x;
    Run(0.3f);
    const float off = toggle.sprToggle.Get()->GetTransform().LocalPosition().x;
    EXPECT_GT(on, moving);
    EXPECT_GT(moving, off);
    EXPECT_EQ(toggle.sprIcon.Get()->spriteName.value, "speaker_off");
    // Switched off, the coloured background has faded out completely and the icon has been
    // exchanged.
    EXPECT_FLOAT_EQ(toggle.sprBackground.Get()->Alpha(), 0.0f);
}

TEST_F(SettingsTest, ClosingRunsTheCallbackOnceAfterAQuarterSecond) {
    int calls = 0;
    // Open takes a callback for one closing, while Show opens without one. The second round below
    // goes through Show, and the earlier callback must not run again.
    settings.Open([&] { ++calls; });
    Run(0.6f);
    Tap(*view.btnClose.Get());
    Run(0.2f);
    EXPECT_EQ(calls, 0);
    Run(0.1f);
    EXPECT_EQ(calls, 1);
    settings.Show();
    Run(0.6f);
    Tap(*view.btnClose.Get());
    // Four times the quarter second, so a leftover callback would have run by now.
    Run(1.0f);
    EXPECT_EQ(calls, 1) << "no new callback, nothing runs";
}

TEST_F(SettingsTest, TheVersionLineNamesTheBuildOrAQuestionMark) {
    settings.Show();
    EXPECT_EQ(view.lblVersion.Get()->Text(), "Ver 1.4.0 (build ?)");
    // Adding the build file between two shows proves that it is read on each show and not kept
    // from the first. No frames are needed, because the text is set within the call.
    assets.Write("Corvane/BuildVersion.json", R"({"format": 1, "type": "BuildVersion", "value": "12"})");
    settings.Show();
    EXPECT_EQ(view.lblVersion.Get()->Text(), "Ver 1.4.0 (build 12)");
}

TEST_F(SettingsTest, RateUsLeavesAndComesBackToTheSettings) {
    auto& rateUs = Controller<Corvane::RateUsController>();
    settings.Show();
    Run(0.6f);
    Tap(*view.btnRateUs.Get());
    Run(0.6f);
    EXPECT_FALSE(Up(view));
    EXPECT_TRUE(Up(*rateUs.View()));
    // 0.6 + 2.5 = 3.1 s since the rate-us popup opened, so its maybe-later button, due at 2.5 s,
    // can be tapped.
    Run(2.5f);
    Tap(*rateUs.View()->btnMaybeLater.Get());
    Run(0.3f);
    EXPECT_TRUE(Up(view)) << "the settings reopen";
}

// The start reads the saved record: what the player switched off stays off after a restart.
class SettingsRestartTest : public game_test::GameFixture {};

// The record has to be on disk before the game is added, because the start is what reads it; hence
// the wait for the save. Only the sound is changed, so the vibration switch must still show its
// default, on.
TEST_F(SettingsRestartTest, SoundSwitchedOffStartsMutedAndShowsOff) {
    Corvane::SaveBox box;
    box.enableSounds = false;
    Corvane::SaveBoxLoader::Write(box);
    platform::storage::Prefs().WaitForSaves();
    AddGame();
    world.RunFrame();
    EXPECT_EQ(platform::AudioService::DeviceFor(world).Mixer().Parameter("Volume"), -80.0f);
    auto settings = Kivhold::Core::KivEngine::Get<Corvane::Menu>()->GetController<SettingsController>();
    ASSERT_NE(settings, nullptr);
    settings->Show();
    EXPECT_FALSE(settings->View()->toggleSounds.Get()->Value());
    EXPECT_TRUE(settings->View()->toggleVibro.Get()->Value());
}

TEST_F(SettingsRestartTest, SoundOnStartsAtFullVolume) {
    // Moves the mixer off its usual level first, so that finding 0 afterwards proves the start
    // sets the volume itself.
    platform::AudioService::DeviceFor(world).Mixer().SetParameter("Volume", -30.0f);
    AddGame();
    world.RunFrame();
    EXPECT_EQ(platform::AudioService::DeviceFor(world).Mixer().Parameter("Volume"), 0.0f);
}

// Views the game could only half use are refused where they are read.
class SettingsViewFileTest : public game_test::GameFixture {};

// Each case writes a small prefab, loads it and expects no result plus an error naming the file,
// the place in it and the lacking field. A screen therefore fails when its file is read and not
// later, at the first use of an empty reference.
TEST_F(SettingsViewFileTest, AViewWithoutItsWidgetsIsADataFileError) {
    // The types have to be registered before a file that names them is loaded.
    Corvane::RegisterSettingsTypes();
    struct Case {
        const char* components;
        const char* error;
    };
    // The widget takes component 0, so the component under test is number 1 in every expected
    // path. Object 2 is the child built below, which carries each kind of component that the first
    // case refers to.
    const Case cases[] = {
        {R"({"type": "SettingsView", "top": {"object": 2, "component": "Widget"}, "popup": {"object": 2, "component": "Widget"},
             "background": {"object": 2, "component": "Sprite"}, "lblVersion": {"object": 2, "component": "Label"},
             "btnClose": {"object": 2, "component": "UIButtonTrigger"}, "btnRateUs": {"object": 2, "component": "UIButtonTrigger"},
             "toggleSounds": {"object": 2, "component": "SettingsToggle"}})",
         "/prefab/components/1/toggleVibro: missing: the view needs its vibration switch"},
        {R"({"type": "SettingsView"})", "/prefab/components/1/top: missing: the view needs its top strip"},
        {R"({"type": "RateUsView", "starButtonPrefab": "UI/Bad/Plain"})",
         "/prefab/components/1/starButtonPrefab: \"UI/Bad/Plain\" has no StarButton on its root"},
        {R"({"type": "RateUsView"})", "/prefab/components/1/container: missing: the view needs the container of its stars"},
        {R"({"type": "SettingsToggle"})", "/prefab/components/1/sprToggle: missing: the view needs the knob that slides"},
        {R"({"type": "StarButton"})", "/prefab/components/1/sprStar: missing: the view needs the star that lights up"},
    };
    // A prefab that does exist but has just a widget on its root, to separate a wrong star prefab
    // from a missing one.
    assets.Write("UI/Bad/Plain.json", R"({"format": 1, "prefab": {"id": 1, "name": "Plain", "components": [{"type": "Widget"}]}})");
    const std::string child = R"(, "children": [{"id": 2, "name": "Parts", "components": [{"type": "Widget"}, {"type": "Sprite"},
        {"type": "Label"}, {"type": "UiHitArea"}, {"type": "UIButtonTrigger"}, {"type": "SettingsToggle"}]}])";
    int n = 0;
    for (const Case& c : cases) {
        // Every case gets its own path, from View0 to View5, so no load can be answered with an
        // earlier case's file.
        const std::string path = "UI/Bad/View" + std::to_string(n++);
        assets.Write(path + ".json", std::string(R"({"format": 1, "prefab": {"id": 1, "name": "View", "components": [{"type": "Widget"}, )") +
                                         c.components + "]" + child + "}}");
        // Created anew for each case, so an error from an earlier file cannot satisfy the match.
        // The match asks only that the expected message is among those logged.
        platform::console::LogCapture log;
        EXPECT_EQ(resources.Load<platform::Prefab>(path), nullptr) << path;
        EXPECT_THAT(log.Messages(platform::LogKind::Error), testing::Contains(testing::HasSubstr("assets/" + path + ".json: " + c.error)))
            << c.error;
    }
}

// The counterpart to the refusals: the same reading rules must accept the real views, which
// catches a rule made too strict or a shipped file that lost a widget.
TEST_F(SettingsViewFileTest, TheShippedViewsLoad) {
    Corvane::RegisterSettingsTypes();
    for (const char* path : {"UI/SettingsView/SettingsView", "UI/RateUsView/RateUsView", "UI/RateUsView/StarButton"})
        EXPECT_NE(resources.Load<platform::Prefab>(path), nullptr) << path;
}

} // namespace
