/*
 * Drives the in-game HUD through its controller and reads the result from its parts: the cash
 * counter, the progress bar, the shared button bar and the position of the cash bar. The values
 * that ease are sampled partway and again once they have settled. The crosshair is tested by
 * itself on objects the test builds.
 */
#include <gtest/gtest.h>

#include "../toolkit/screen_fixture.h"
#include "screens/ingame/cross_chair.h"
#include "screens/ingame/ingame_controller.h"

namespace {

using Corvane::InGameController;

class InGameTest : public screens_test::StartedGame {
protected:
    InGameController& hud = Controller<InGameController>();
    Corvane::InGameView& view = *hud.View();
    Corvane::CashBar& cash = *view.cashBar.Get();
    Corvane::LevelProgress& progress = *view.levelProgress.Get();
};

TEST_F(InGameTest, CounterCountsUpToTheTotalAndSnapsSmallChanges) {
    hud.Show();
    // SetCashValue puts the number up at once, giving SetCash below a known start to count from.
    hud.SetCashValue(100).ShowCashBar(true);
    EXPECT_EQ(cash.label.Get()->Text(), "100");
    hud.SetCash(160.0f);
    Run(0.1f);
    EXPECT_GT(cash.DisplayValue(), 100.0f);
    EXPECT_LT(cash.DisplayValue(), 160.0f);
    Run(2.0f);
    EXPECT_EQ(cash.label.Get()->Text(), "160");
    EXPECT_EQ(hud.Cash(), 160.0f);

    // The shown value is 160, so the gap is 0.3 and one frame is enough, with no counting.
    hud.SetCash(160.3f);
    world.RunFrame();
    EXPECT_EQ(cash.DisplayValue(), 160.3f) << "under 0.5 away: snaps at once";
}

TEST_F(InGameTest, ProgressBarIsNotClampedAndEasesToItsTarget) {
    hud.SetLevelProgress(0.5f);
    EXPECT_FLOAT_EQ(progress.fill.Get()->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(progress.roller.Get()->GetTransform().LocalPosition().x, 0.0f);
    // The roller is centred at 0.5, and these points fit x = (progress - 0.5) x 396: 1.25 gives
    // 297.
    hud.SetLevelProgress(1.25f);
    EXPECT_FLOAT_EQ(progress.roller.Get()->GetTransform().LocalPosition().x, 297.0f) << "beyond its end";
    hud.SetLevelProgress(0.0f);
    hud.Show();
    hud.SetProgress(1.0f).ShowProgressBar(true);
    Run(2.0f);
    EXPECT_FLOAT_EQ(progress.DisplayProgress(), 1.0f);
    // The fill is not the progress itself: 0.5 fills 0.5, but a full 1.0 fills only 0.875.
    EXPECT_FLOAT_EQ(progress.fill.Get()->FillAmount(), 0.875f);
}

TEST_F(InGameTest, RestartAndClearButtonsShareOneBar) {
    hud.ShowClearButton(true).ShowRestartButton(true);
    Corvane::ButtonsBar& bar = *view.buttonsBar.Get();
    EXPECT_TRUE(bar.Object().ActiveSelf());
    hud.ShowRestartButton(true);  // still one subscription
    EXPECT_EQ(bar.EventRestart.LiveCount(), 1u);
    hud.ShowRestartButton(false);
    EXPECT_FALSE(bar.Object().ActiveSelf()) << "hiding the restart button hides the clear button too";
    EXPECT_TRUE(bar.EventRestart.Empty());
}

TEST_F(InGameTest, CashBarPositionAddsTheAncestorsUpToTheView) {
    // Plain sums of local positions, from the label's bar through the top panel to the view, then
    // 30 units to the right. The UI root above the view is not counted.
    const platform::Vector3 expected = cash.GetTransform().LocalPosition() + view.top.Get()->GetTransform().LocalPosition() +
                                       view.GetTransform().LocalPosition() + platform::Vector3{30, 0, 0};
    EXPECT_EQ(hud.GetCashBarPosition(), expected);
}

TEST_F(InGameTest, CrossChairSnapsOutAndEasesBack) {
    platform::SceneObject& object = world.CreateObject("CrossChair");
    Corvane::CrossChair& cross = object.Add<Corvane::CrossChair>();
    platform::SceneObject& part = world.CreateObject("Part");
    cross.animationCurve = platform::Curve::Linear(0, 0, 1, 1);
    cross.animationTime = 0.5f;
    // Each item holds a transform, its rest position and its shot position. The shot jumps to 40
    // and eases back to 10.
    cross.items = {{&part.GetTransform(), {0, 10, 0}, {0, 40, 0}}};
    cross.ShotAnimation();
    EXPECT_EQ(part.GetTransform().LocalPosition().y, 40.0f);
    Run(0.25f);
    // Half of 0.5 s on a linear curve is halfway from 40 to 10, so 25. The way back is 30 units in
    // 30 frames, and the tolerance allows one frame's step.
    EXPECT_NEAR(part.GetTransform().LocalPosition().y, 25.0f, 1.0f);
    Run(0.5f);
    EXPECT_EQ(part.GetTransform().LocalPosition().y, 10.0f);
}

} // namespace
