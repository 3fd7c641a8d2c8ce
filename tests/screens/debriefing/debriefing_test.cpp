/*
 * Plays the win screen inside a started game, from the swinging reward roller to the written save
 * and the next level's scene. The fixture binds the controller, its view and the roller once, and
 * the tests show the screen, run game time, tap a button, then read the save and the loaded scene.
 * A choice must be made after the screen is shown, and the coins must land before the claim
 * reaches the save. The level to continue with is tested apart from the choice by calling the load
 * step directly.
 */
#include <gtest/gtest.h>

#include "../toolkit/level_loop_fixture.h"
#include "screens/debriefing/debriefing_controller.h"
#include "screens/debriefing/roller_enlarger.h"
#include "screens/flying_coins/flying_coins_controller.h"
#include "screens/ingame/ingame_controller.h"
#include "screens/lobby/lobby_controller.h"

namespace {

using Corvane::DebriefingController;
using Corvane::RollerEnlarger;

class DebriefingTest : public screens_test::LevelLoopGame {
protected:
    DebriefingController& debriefing = Controller<DebriefingController>();
    Corvane::DebriefingView& view = *debriefing.View();
    RollerEnlarger& roller = *view.roller.Get();
};

// Read evenly over the 80 degrees, phase 0.3 is 24 degrees in, inside the second sector (16 to
// 32), so x3. Phase 0.2 sits on the border at 16 and still has to count as the first sector, and
// phase 1 must stay in the last one instead of running off the end.
TEST_F(DebriefingTest, RollerFactorAtAPhase) {
    // Shipped scale: x2, x3, x5, x3, x2 over 16 degrees each of the -40..40 swing.
    struct Case {
        float phase;
        float factor;
    };
    const Case cases[] = {{0.0f, 2}, {0.2f, 2}, {0.3f, 3}, {0.5f, 5}, {0.7f, 3}, {1.0f, 2}};
    for (const Case& c : cases) {
        roller.SetPhase(c.phase);
        EXPECT_FLOAT_EQ(roller.GetFactor(), c.factor) << c.phase;
    }
    roller.factors.clear();
    EXPECT_FLOAT_EQ(roller.GetFactor(), 1.0f) << "an empty scale pays the plain reward";
}

// One sector as wide as the whole swing makes the factor the same wherever the tap stops the
// roller, so the test does not depend on timing. The plain reward is 50, hence 50 x 1.25 = 62.5;
// the label shows that unrounded while the total is a whole number.
TEST_F(DebriefingTest, ClaimFliesTheCoinsSavesAndLoadsTheNextLevelUnderTheLobby) {
    // One factor of 1.25: 62.5 credited as 62 (halves to even), six coins of ten fly.
    roller.factors = {{80.0f, 1.25f}};
    auto& hud = Controller<Corvane::InGameController>();
    auto& coins = Controller<Corvane::FlyingCoinsController>();
    int spawned = 0;
    coins.EventCoinSpawn.Add([&] { ++spawned; });
    const int coinsBefore = Saved().coins;

    debriefing.Show();
    Run(1.0f);
    ASSERT_TRUE(roller.IsAnimate()) << "the roller swings while the panel offers the choice";
    EXPECT_EQ(roller.lblValue.Get()->Text(), "+62.5");
    Tap(*view.btnClaim.Get());
    EXPECT_FALSE(roller.IsAnimate());
    EXPECT_EQ(debriefing.TotalReward(), 62);

    Run(2.5f);
    EXPECT_EQ(spawned, 6);
    ASSERT_TRUE(RunUntil([&] { return Loaded("Level_1"); }));
    // The counter gains 6 x 10 = 60 while the save gains the full 62, so the counter cannot serve
    // as the source of the saved amount.
    EXPECT_EQ(hud.Cash(), static_cast<float>(coinsBefore + 60)) << "the counter rose by the coins that flew";
    const Corvane::SaveBox saved = Saved();
    EXPECT_EQ(saved.coins, coinsBefore + 62);
    // The index counts from 0 and the displayed number from 1, so finishing Level_0 stores 1 and
    // 2.
    EXPECT_EQ(saved.levelIndex, 1);
    EXPECT_EQ(saved.displayLevelIndex, 2);

    auto& lobby = *Controller<Corvane::LobbyController>().View();
    ASSERT_TRUE(RunUntil([&] { return lobby.Object().ActiveSelf(); }));
    EXPECT_EQ(lobby.lblLevel.Get()->Text(), "Level 2");
    // RunUntil stopped as soon as the lobby was up, so its 3 s count from about here and 3.1 s
    // ends just past them.
    Run(3.1f);
    EXPECT_TRUE(hud.View()->Object().ActiveSelf()) << "the HUD takes over after 3 s";
    Run(0.6f);
    EXPECT_FALSE(lobby.Object().ActiveSelf());
}

TEST_F(DebriefingTest, ARestartWhileTheCoinsFlyCancelsTheClaim) {
    auto& hud = Controller<Corvane::InGameController>();
    const Corvane::SaveBox before = Saved();
    debriefing.Show();
    Run(1.0f);
    Tap(*view.btnClaim.Get());
    // Must end while coins are still in the air; the assertion below stops the test if a timing
    // change makes the restart come too early or too late.
    Run(2.2f);
    ASSERT_GT(Controller<Corvane::FlyingCoinsController>().FlyingCount(), 0) << "the coins are on their way";
    hud.RestartHandler();  // the restart button, and R, come here
    // Long enough for a claim that was not cancelled to finish, save and load Level_1, which the
    // checks below would then see.
    Run(6.0f);
    EXPECT_TRUE(Loaded("Level_0")) << "the restarted level stays";
    EXPECT_FALSE(Cover().Object().ActiveSelf());
    EXPECT_EQ(Saved().levelIndex, before.levelIndex);
    // The tap alone must leave no reward in the save; a restart before the coins arrive forfeits
    // it.
    EXPECT_EQ(Saved().coins, before.coins);
}

TEST_F(DebriefingTest, NoThanksHandsOverWithThePlainReward) {
    int next = 0;
    debriefing.Show();
    debriefing.EventOnNext.Add([&] { ++next; });
    Run(1.0f);
    Tap(*view.btnNoThanks.Get());
    EXPECT_EQ(next, 1);
    EXPECT_EQ(debriefing.TotalReward(), 50);
    EXPECT_TRUE(debriefing.EventOnNext.Empty()) << "its subscribers are dropped";
    // A second choice that got through would multiply by at least 2 on the shipped scale and show
    // 100 or more instead of 50.
    Tap(*view.btnClaim.Get());
    EXPECT_EQ(debriefing.TotalReward(), 50) << "the choice is made";
}

// With two levels, index 1 is the last: the index wraps from 1 to 0 while the displayed number
// keeps counting, from 7 to 8.
TEST_F(DebriefingTest, TheLastLevelWrapsToTheFirst) {
    Corvane::SaveBox box = Saved();
    box.levelIndex = 1;
    box.displayLevelIndex = 7;
    Corvane::SaveBoxLoader::Write(box);
    debriefing.Show();
    debriefing.LoadNextLevel();
    EXPECT_EQ(Saved().levelIndex, 0);
    EXPECT_EQ(Saved().displayLevelIndex, 8);
    ASSERT_TRUE(RunUntil([&] { return Loaded("Level_0") && !Cover().Object().ActiveSelf(); }));
}

TEST_F(DebriefingTest, ALevelOtherThanTheSavedOneIsShownAndContinuedAsItself) {
    // As `--level 1` starts it over a save that stands at the first level.
    Corvane::SaveBox box = Saved();
    box.levelIndex = 0;
    box.displayLevelIndex = 1;
    Corvane::SaveBoxLoader::Write(box);
    game->LevelManager->UnloadCurrentAndLoad(1);
    ASSERT_TRUE(RunUntil([&] { return Loaded("Level_1"); }));
    auto& lobby = Controller<Corvane::LobbyController>();
    lobby.Show();
    EXPECT_EQ(lobby.View()->lblLevel.Get()->Text(), "Level 2");
    debriefing.Show();
    EXPECT_EQ(view.LevelValue(), 2);
    // Following the save would store index 1 and number 2. Following the played level, index 1
    // shown as 2, stores the wrapped index 0 and number 3.
    debriefing.LoadNextLevel();
    EXPECT_EQ(Saved().levelIndex, 0) << "the one after the played level, wrapping after the last";
    EXPECT_EQ(Saved().displayLevelIndex, 3);
}

} // namespace
