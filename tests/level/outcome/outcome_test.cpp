// The level's start, win and fail with the real screens around them: the lobby at start, the
// debriefing a second after a win and the next level behind it, the game over after a fail and
// the restart at the saved location, the guards between win and fail, and the debug keys.
#include <gtest/gtest.h>

#include "level/camera/level_camera.h"
#include "level/outcome/outcome_fixture.h"
#include "level/shooting/touch_detector.h"
#include "platform/flow/time.h"
#include "screens/debriefing/debriefing_controller.h"
#include "screens/gameover/gameover_controller.h"
#include "screens/lobby/lobby_controller.h"

namespace {

using namespace Corvane;
using outcome_test::OutcomeGame;

// The screens are held by reference for the whole test, across level loads. Controllers of the
// level itself are fetched through Level<T>() at each use, since a reload replaces them; a
// reference to one must not be kept past a load.
class OutcomeTest : public OutcomeGame {
protected:
    bool Shown(auto& aController) { return aController.View()->Object().ActiveSelf(); }
    // The history grows with a reload of the same level too, so tests take the count before an
    // action and compare against it afterwards.
    std::size_t Loads() { return game->LevelManager->ScenesHistory().size(); }

    DebriefingController& debriefing = Controller<DebriefingController>();
    GameOverController& gameOver = Controller<GameOverController>();
    LobbyController& lobby = Controller<LobbyController>();
};

TEST_F(OutcomeTest, TheStartShowsTheLobbyAndBringsTheLevelUp) {
    EXPECT_TRUE(Shown(lobby));
    EXPECT_FALSE(Shown(debriefing));
    EXPECT_FALSE(Shown(gameOver));
    EXPECT_TRUE(Level<LevelCamera>().IsActive);
    EXPECT_TRUE(Level<TouchDetector>().IsActive);
    EXPECT_TRUE(Locations().IsActive);
    // The displayed number counts from 1 while the scene names and the saved levelIndex count from
    // 0: Level_0 is shown as 1, and after a win levelIndex is 1 and displayLevelIndex 2.
    EXPECT_EQ(Level<LevelStartController>().LevelIndex(), 1) << "the displayed number";
    EXPECT_FLOAT_EQ(world.GetTime().TimeScale(), 1.0f);
    EXPECT_FALSE(Won());
    EXPECT_FALSE(Failed());
}

TEST_F(OutcomeTest, AWinShowsTheDebriefingASecondLaterAndItsNextLoadsTheNextLevel) {
    ASSERT_TRUE(ArriveAt(0));
    // Taking the first location's targets sends the camera on to the second. Taking those of the
    // second, the last one, is what wins the level.
    TakeCurrentTargets();
    ASSERT_TRUE(ArriveAt(1));
    TakeCurrentTargets();
    Run(0.75f);
    EXPECT_FALSE(Won()) << "the 0.8 s win delay";
    ASSERT_TRUE(RunUntil([&] { return Won(); }, 10));
    // A win sets the saved location back to 0 although the camera stood at location 1, so the next
    // level begins at its start. A fail at the same place saves 1.
    EXPECT_EQ(Saved().indLocation, 0);

    // The wait counts from the frame in which the win became active: 0.95 s is just short of the
    // one second, and the 0.1 s further down takes it to 1.05 s, just past it.
    Run(0.95f);
    EXPECT_FALSE(Shown(debriefing)) << "the win screen waits a second";
    platform::SceneObject* confetti = Level<LevelCamera>().Confeti.Get();
    EXPECT_FALSE(confetti->ActiveSelf());
    Run(0.1f);
    EXPECT_TRUE(Shown(debriefing));
    EXPECT_TRUE(debriefing.View()->confetti.Get()->IsPlaying()) << "the win screen's confetti, above its darkening";
    EXPECT_FALSE(confetti->ActiveSelf()) << "not the level's, under it";

    Run(1.0f);
    Tap(*debriefing.View()->btnNoThanks.Get());
    // The level being loaded is not enough: the cover must have lifted as well before the new
    // level's screens are checked.
    ASSERT_TRUE(RunUntil([&] { return Loaded("Level_1") && !Cover().Object().ActiveSelf(); }));
    EXPECT_EQ(Saved().levelIndex, 1);
    EXPECT_EQ(Saved().displayLevelIndex, 2);
    EXPECT_EQ(Saved().coins, DebriefingController::kReward);
    EXPECT_FALSE(Shown(debriefing));
    EXPECT_TRUE(Shown(lobby)) << "the next level's start greets it";
    EXPECT_FALSE(Won()) << "a new level, a new outcome";
}

TEST_F(OutcomeTest, AFailShowsTheGameOverAndTheRestartResumesAtTheSavedLocation) {
    ASSERT_TRUE(ArriveAt(0));
    TakeCurrentTargets();
    ASSERT_TRUE(ArriveAt(1));
    // Starts the countdown to a fail with the second location's targets still standing. It runs
    // out between 5.95 s and 6.05 s after this call.
    Locations().TestTimeFailAflerShot();
    Run(5.95f);
    EXPECT_FALSE(Failed());
    Run(0.1f);
    ASSERT_TRUE(Failed());
    EXPECT_FALSE(Locations().IsActive);
    EXPECT_EQ(Saved().indLocation, 1);
    EXPECT_TRUE(Shown(gameOver));

    const std::size_t before = Loads();
    // Nothing is tapped or pressed here: the game over screen starts the reload by itself.
    ASSERT_TRUE(RunUntil([&] { return Loads() == before + 1 && !Cover().Object().ActiveSelf(); }));
    EXPECT_TRUE(Loaded("Level_0"));
    EXPECT_FALSE(Failed());
    EXPECT_FALSE(Shown(gameOver));
    ASSERT_TRUE(ArriveAt(1)) << "straight to the location of the fail";
    // The location passed before the fail is still there to be seen, but it has no target markers
    // left. Taking the targets of location 1 alone is therefore enough for the win below.
    Location* previous = Locations().GetLocationByIndex(0);
    EXPECT_TRUE(previous->Object().ActiveSelf());
    EXPECT_EQ(previous->Object().FindInChildren<TargetMarker>(), nullptr) << "shown cleared";

    TakeCurrentTargets();
    ASSERT_TRUE(RunUntil([&] { return Won(); }, 60));
}

// One fail at a given point of the level, and the location index the save must hold right after
// it.
struct SavedCase {
    const char* name;
    int arrivals;     // locations reached before the fail
    bool duringMove;  // the fail comes while the camera moves on
    int saved;
};

class SavedLocationTest : public OutcomeTest, public ::testing::WithParamInterface<SavedCase> {};

// The restart resumes at the location the camera last arrived at.
TEST_P(SavedLocationTest, AFailSavesTheLocationLastArrivedAt) {
    const SavedCase& c = GetParam();
    // With one arrival and duringMove, the loop reaches location 0 and takes its targets, so the
    // camera leaves for 1 and the save must still say 0. With two arrivals it takes the targets of
    // 0 only and stops at 1. With none the loop is skipped.
    for (int i = 0; i < c.arrivals; ++i) {
        ASSERT_TRUE(ArriveAt(i));
        if (i + 1 < c.arrivals || c.duringMove) TakeCurrentTargets();
    }
    if (c.duringMove) {
        ASSERT_TRUE(RunUntil([&] { return Locations().IsLocationChanging(); }));
    }
    // No frame runs between this call and the check, so the location must be saved within
    // Activate() itself.
    Level<LevelFailController>().Activate();
    EXPECT_EQ(Saved().indLocation, c.saved);
}

INSTANTIATE_TEST_SUITE_P(Fails, SavedLocationTest,
                         ::testing::Values(SavedCase{"BeforeTheFirstArrival", 0, false, 0},
                                           SavedCase{"MovingFromTheFirstToTheSecond", 1, true, 0},
                                           SavedCase{"AtTheSecond", 2, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EndCase {
    const char* name;
    bool winFirst;
};

class EndOrderTest : public OutcomeTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndOrderTest, TheFirstEndStandsAndTheOtherDoesNothing) {
    ASSERT_TRUE(ArriveAt(0));
    auto& win = Level<LevelWinController>();
    auto& fail = Level<LevelFailController>();
    if (GetParam().winFirst) {
        win.Activate();
        fail.Activate();
    } else {
        fail.Activate();
        win.Activate();
    }
    EXPECT_EQ(win.IsActive, GetParam().winFirst);
    EXPECT_EQ(fail.IsActive, !GetParam().winFirst);
    // 1.2 s is past the one-second wait of the win screen, so a debriefing that was wrongly due
    // after a fail would be up by now.
    Run(1.2f);
    EXPECT_EQ(Shown(debriefing), GetParam().winFirst);
    EXPECT_EQ(Shown(gameOver), !GetParam().winFirst);
    EXPECT_EQ(Saved().indLocation, 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, EndOrderTest, ::testing::Values(EndCase{"WinThenFail", true}, EndCase{"FailThenWin", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// PressKey() runs one frame with the key down, so the outcome can be read right after it.
TEST_F(OutcomeTest, TheDebugKeysGoThroughTheSameGuards) {
    ASSERT_TRUE(ArriveAt(0));
    PressKey(platform::Key::W);
    EXPECT_TRUE(Won());
    PressKey(platform::Key::F);
    EXPECT_FALSE(Failed()) << "a won level does not fail";
}

// With failFirst the game over screen is already up, with a restart of its own pending when R is
// pressed.
struct RestartCase {
    const char* name;
    bool failFirst;
};

class RestartKeyTest : public OutcomeTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartKeyTest, RStopsTheLevelAndReloadsItOnce) {
    ASSERT_TRUE(ArriveAt(0));
    if (GetParam().failFirst) {
        PressKey(platform::Key::F);
        ASSERT_TRUE(Failed());
        ASSERT_TRUE(Shown(gameOver));
    }
    const std::size_t before = Loads();
    PressKey(platform::Key::R);
    // Checked right after the key's frame, while the old level is still the one Level<T>() finds.
    EXPECT_FALSE(Level<TouchDetector>().IsActive) << "the restart stops the level's input first";
    EXPECT_FALSE(Locations().IsActive);
    ASSERT_TRUE(RunUntil([&] { return Loads() > before && !Cover().Object().ActiveSelf(); }));
    // Three more seconds give the game over's own restart time to come due. The wait above accepts
    // any number of new loads, so it is the exact count below that catches a second one.
    Run(3.0f);
    EXPECT_EQ(Loads(), before + 1) << "the game over's own restart does not reload it again";
    EXPECT_TRUE(Loaded("Level_0"));
}

INSTANTIATE_TEST_SUITE_P(Keys, RestartKeyTest,
                         ::testing::Values(RestartCase{"WhilePlaying", false}, RestartCase{"AfterAFail", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
