/*
 * Tests the fail screen's two ways on: restarting the level, by tap or by itself after two
 * seconds, and skipping to the next one. Showing the screen starts the countdown, and a tap, a
 * skip or hiding the screen must each keep it from loading a level later. The tests therefore
 * count loads and keep running well past the two seconds.
 */
#include <gtest/gtest.h>

#include "../toolkit/level_loop_fixture.h"
#include "screens/gameover/gameover_controller.h"
#include "screens/lobby/lobby_controller.h"

namespace {

using Corvane::GameOverController;

class GameOverTest : public screens_test::LevelLoopGame {
protected:
    GameOverController& gameOver = Controller<GameOverController>();
    Corvane::GameOverView& view = *gameOver.View();

    // A reload of the same level leaves the scene name unchanged, so loads are told apart by the
    // length of the history.
    std::size_t Loads() { return game->LevelManager->ScenesHistory().size(); }
};

TEST_F(GameOverTest, RestartsByItselfAfterTwoSecondsUnderTheLobby) {
    const std::size_t before = Loads();
    gameOver.Show();
    EXPECT_EQ(view.lblLevel.Get()->Text(), "level 1");
    Run(0.3f);
    EXPECT_FALSE(view.btnSkip.Get()->Object().ActiveSelf()) << "nothing offers the skip";
    // 0.3 + 1.6 = 1.9 s, just short of the restart at 2 s.
    Run(1.6f);
    EXPECT_EQ(Loads(), before);
    ASSERT_TRUE(RunUntil([&] { return Loads() == before + 1 && !Cover().Object().ActiveSelf(); }));
    EXPECT_TRUE(Loaded("Level_0"));
    EXPECT_TRUE(Controller<Corvane::LobbyController>().View()->Object().ActiveSelf());
    EXPECT_FALSE(view.Object().ActiveSelf());
}

TEST_F(GameOverTest, ATapInsideTheTwoSecondsReloadsExactlyOnce) {
    const std::size_t before = Loads();
    gameOver.Show();
    Run(1.5f);
    Tap(*view.btnRestart.Get());
    // The automatic restart would fall due 0.5 s after the tap; 6 s leaves time for a second load
    // to show up in the count.
    Run(6.0f);
    EXPECT_EQ(Loads(), before + 1);
    EXPECT_TRUE(Loaded("Level_0"));
    EXPECT_EQ(Saved().levelIndex, 0);
}

// A level started some other way hides the fail screen; its pending restart must not then
// reload that level under the player.
TEST_F(GameOverTest, HiddenBeforeItsTwoSecondsItRestartsNothing) {
    const std::size_t before = Loads();
    gameOver.Show();
    Run(0.5f);
    gameOver.Hide();
    Run(4.0f);
    EXPECT_EQ(Loads(), before);
}

TEST_F(GameOverTest, SkipMovesOnAndPastTheLastLevelPicksAtRandom) {
    gameOver.Show();
    gameOver.SkipHandler();
    gameOver.RestartHandler();  // too late: the skip is under way
    ASSERT_TRUE(RunUntil([&] { return Loaded("Level_1") && !Cover().Object().ActiveSelf(); }));
    EXPECT_EQ(Saved().levelIndex, 1);
    EXPECT_EQ(Saved().displayLevelIndex, 2);

    // The random pick may be the level already loaded, so the wait goes by the count and not by a
    // scene name.
    const std::size_t before = Loads();
    gameOver.Show();
    gameOver.SkipHandler();
    ASSERT_TRUE(RunUntil([&] { return Loads() == before + 1 && !Cover().Object().ActiveSelf(); }));
    EXPECT_EQ(Saved().levelIndex, 1) << "held at the last level; a random one is loaded";
    EXPECT_EQ(Saved().displayLevelIndex, 3);
}

} // namespace
