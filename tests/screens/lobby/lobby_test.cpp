/*
 * Tests the lobby greeting and its timed handover to the HUD. Showing the lobby writes the saved
 * level number into its label, slides its top strip in and starts a three-second countdown, after
 * which the HUD appears and the lobby fades from the scene. Each show starts a countdown of its
 * own, so two shows close together bring the HUD up twice.
 */
#include <gtest/gtest.h>

#include "../toolkit/screen_fixture.h"
#include "screens/ingame/ingame_controller.h"
#include "screens/lobby/lobby_controller.h"
#include "shell/save/save_box_loader.h"

namespace {

using Corvane::InGameController;
using Corvane::LobbyController;

class LobbyTest : public screens_test::StartedGame {
protected:
    LobbyController& lobby = Controller<LobbyController>();
    Corvane::LobbyView& view = *lobby.View();
    InGameController& hud = Controller<InGameController>();
};

TEST_F(LobbyTest, GreetsWithTheLevelAndHandsOverToTheHudAfterThreeSeconds) {
    Corvane::SaveBox box = Corvane::SaveBoxLoader::Load();
    box.displayLevelIndex = 0;  // shown as it is, no clamping
    Corvane::SaveBoxLoader::Write(box);
    lobby.Show();
    EXPECT_EQ(view.lblLevel.Get()->Text(), "Level 0");
    EXPECT_TRUE(view.btnSettings.Get()->Object().ActiveSelf()) << "the only way to the settings shows while the lobby is up";
    // Read before any frame runs, while the strip is still at its starting height.
    const float restY = view.top.Get()->GetTransform().LocalPosition().y;
    Run(0.6f);
    EXPECT_LT(view.top.Get()->GetTransform().LocalPosition().y, restY) << "slid in from above";
    EXPECT_FALSE(hud.View()->Object().ActiveSelf());
    // 0.6 + 2.5 = 3.1 s, just past the handover; the lobby itself needs a little longer to go.
    Run(2.5f);
    EXPECT_TRUE(hud.View()->Object().ActiveSelf());
    EXPECT_EQ(hud.CurrentLevel(), 0);
    EXPECT_EQ(hud.NextLevel(), 1);
    EXPECT_TRUE(hud.View()->buttonsBar.Get()->Object().ActiveSelf()) << "the restart button is up";
    Run(0.6f);
    EXPECT_FALSE(view.Object().ActiveSelf());
}

TEST_F(LobbyTest, TwoShowsWithinThreeSecondsStartTheHudTwice) {
    int shows = 0;
    lobby.Show();
    Run(1.0f);
    lobby.Show();
    // Four seconds from the second show. The first countdown, begun 1 s earlier, ends about 2 s
    // into the loop and the second about 3 s in.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        const bool before = hud.View()->Object().ActiveSelf();
        world.RunFrame();
        // Counts changes from hidden to shown, which is why the HUD has to be hidden again after
        // its first start.
        if (!before && hud.View()->Object().ActiveSelf()) ++shows;
        if (shows == 1 && hud.View()->Object().ActiveSelf()) hud.Hide();  // so the second start shows
    }
    EXPECT_EQ(shows, 2);
}

} // namespace
