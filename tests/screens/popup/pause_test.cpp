/*
 * Tests the pause popup that the back key opens over a running level. Escape goes in through the
 * input layer, the popup stops game time, and each way out is followed: resume, restart, settings
 * and quit. Resuming must give back the time scale found at the pause, and the key must be ignored
 * while the cover, win or fail screen is up. Time scale, stored preferences and the quit request
 * are read directly, since a closed popup alone does not prove them right.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../toolkit/level_loop_fixture.h"
#include "platform/input/input.h"
#include "platform/storage/storage.h"
#include "screens/debriefing/debriefing_controller.h"
#include "screens/gameover/gameover_controller.h"
#include "screens/popup/pause_controller.h"
#include "screens/settings/settings_controller.h"
#include "shell/game/quit_request.h"

namespace {

using Corvane::PauseController;

class PauseTest : public screens_test::LevelLoopGame {
protected:
    // Some tests end with the popup open and the scale at 0; normal time is put back before the
    // base fixture is torn down.
    ~PauseTest() override { world.GetTime().SetTimeScale(1.0f); }

    // One frame with the back key pressed and released, as a phone's back button sends it.
    void Escape() {
        const platform::InputEvent down = platform::InputEvent::KeyEvent(platform::InputEventType::KeyDown, platform::Key::Escape);
        input.BeginFrame(std::span(&down, 1));
        world.RunFrame();
        const platform::InputEvent up = platform::InputEvent::KeyEvent(platform::InputEventType::KeyUp, platform::Key::Escape);
        input.BeginFrame(std::span(&up, 1));
        world.RunFrame();
    }
    // Asks both the controller's own state and the scene object, so a popup that is marked shown
    // but inactive does not pass.
    bool Shown() { return pause.IsShown() && pause.View()->Object().ActiveSelf(); }

    platform::Input input;
    PauseController& pause = Controller<PauseController>();
};

TEST_F(PauseTest, EscapeInALevelPausesWithTimeStillAndEscapeAgainResumes) {
    // A value other than 1 tells restoring the earlier scale apart from simply setting it to 1.
    world.GetTime().SetTimeScale(0.8f);  // a level's own pace comes back afterwards
    Escape();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(world.GetTime().TimeScale(), 0.0f);
    const double before = world.GetTime().GameTime();
    Run(1.0f);
    EXPECT_EQ(world.GetTime().GameTime(), before) << "game time stands still under the popup";
    Escape();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(world.GetTime().TimeScale(), 0.8f);
}

TEST_F(PauseTest, EscapeDoesNothingWhileAnotherScreenIsInTheWay) {
    struct Case {
        const char* what;
        std::function<void()> show;
    };
    const std::vector<Case> cases = {
        {"cover", [&] { Cover().Show(0.0f); }},
        {"win screen", [&] { Controller<Corvane::DebriefingController>().Show(); }},
        {"fail screen", [&] { Controller<Corvane::GameOverController>().Show(); }},
    };
    for (const Case& c : cases) {
        c.show();
        // Lets the screen come up, yet stays far below the 2 s after which the fail screen would
        // reload the level.
        Run(0.1f);
        Escape();
        EXPECT_FALSE(Shown()) << c.what;
        // A refused pause must not stop the clock either, or the game would freeze with no popup
        // to resume it.
        EXPECT_EQ(world.GetTime().TimeScale(), 1.0f) << c.what;
    }
}

TEST_F(PauseTest, RestartResumesAndReloadsTheLevelBehindTheCover) {
    Escape();
    ASSERT_TRUE(Shown());
    Tap(*pause.View()->btnRestart.Get());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
    // Level_0 is already loaded with no cover up, so the next condition would hold at once;
    // waiting for the cover first proves that a reload began.
    ASSERT_TRUE(RunUntil([&] { return Cover().Object().ActiveSelf(); }));
    ASSERT_TRUE(RunUntil([&] { return Loaded("Level_0") && !Cover().Object().ActiveSelf(); }));
    // The fixture's own load plus the restart makes 2.
    EXPECT_EQ(game->LevelManager->ScenesHistory().size(), 2u) << "loaded once more";
}

TEST_F(PauseTest, SettingsOpenFromThePopupAndClosingThemBringsItBack) {
    Escape();
    ASSERT_TRUE(Shown());
    Tap(*pause.View()->btnSettings.Get());
    auto& settings = Controller<Corvane::SettingsController>();
    ASSERT_TRUE(RunUntil([&] { return settings.View()->Object().ActiveSelf(); }));
    EXPECT_FALSE(Shown()) << "the settings take the popup's place";
    Tap(*settings.View()->btnClose.Get());
    ASSERT_TRUE(RunUntil([&] { return Shown(); })) << "closing the settings comes back to the popup";
    // Coming back from the settings must leave the level paused, not running behind the popup.
    EXPECT_EQ(world.GetTime().TimeScale(), 0.0f);
}

TEST_F(PauseTest, QuitSavesAndAsksTheApplicationToEnd) {
    Escape();
    platform::storage::Prefs().SetInt("settled", 1);  // changed this frame, not yet on disk
    ASSERT_TRUE(platform::storage::Prefs().HasUnsavedChanges());
    Tap(*pause.View()->btnQuit.Get());
    EXPECT_FALSE(platform::storage::Prefs().HasUnsavedChanges()) << "written before the run ends";
    EXPECT_TRUE(Corvane::QuitRequest::Requested());
    // The request is static and would otherwise still be set for the next test.
    Corvane::QuitRequest::Reset();
}

} // namespace
