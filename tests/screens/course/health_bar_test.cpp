/*
 * Requests health bars by index and checks their widths, trail, blinking and reuse. RequestBar
 * hands out an index, UpdateBar sets value and position through it, and ReleaseBar frees it for
 * the next request. The fill takes the new value at once while the trail shrinks towards it over
 * the frames that Run plays.
 */
#include <gtest/gtest.h>

#include "../toolkit/screen_fixture.h"
#include "screens/health_bar/health_bar_controller.h"

namespace {

using Corvane::HealthBarController;
using Corvane::HealthBarKind;

class HealthBarTest : public screens_test::StartedGame {
protected:
    HealthBarTest() { bars.Show(); }
    HealthBarController& bars = *Kivhold::Core::KivEngine::Get<Corvane::Menu>()->Create<HealthBarController>();
    Corvane::HealthBarItem& Bar(int aIndex) { return *bars.View()->Bar(aIndex); }
};

TEST_F(HealthBarTest, WidthsRunFromTheOffsetToFull) {
    const int i = bars.RequestBar(HealthBarKind::Player);
    Bar(i).Value(1.0f);
    EXPECT_EQ(Bar(i).FillWidth(), 184);
    // An empty bar keeps 16 units of width, so a width of 0 is not the sign of an empty one.
    Bar(i).Value(0.0f);
    EXPECT_EQ(Bar(i).FillWidth(), 16);
}

TEST_F(HealthBarTest, TheTrailCatchesUpAndOnlyPlayerBarsBlink) {
    const int player = bars.RequestBar(HealthBarKind::Player);
    const int enemy = bars.RequestBar(HealthBarKind::Enemy);
    bars.UpdateBar(player, 0.19f, {10, 20, 0});
    bars.UpdateBar(enemy, 0.19f, {0, 0, 0});
    EXPECT_TRUE(Bar(player).IsBlinking());
    EXPECT_FALSE(Bar(enemy).IsBlinking());
    // The old value is a full bar, hence 184.
    EXPECT_EQ(Bar(player).TrailWidth(), 184) << "the trail starts at the old value";
    Run(0.2f);
    EXPECT_LT(Bar(player).TrailWidth(), 184);
    EXPECT_GT(Bar(player).TrailWidth(), Bar(player).FillWidth());
    Run(0.5f);
    EXPECT_EQ(Bar(player).TrailWidth(), Bar(player).FillWidth());
    EXPECT_NE(Bar(player).background->GetColor(), Bar(player).defaultColor) << "blinking at some point";

    // Repeating 0.19 must not restart the trail or the blink, since the call also serves to move a
    // bar.
    bars.UpdateBar(player, 0.19f, {30, 40, 0});
    EXPECT_FALSE(Bar(player).IsAnimating()) << "the same value only moves it";
    EXPECT_EQ(Bar(player).Position(), (platform::Vector3{30, 40, 0}));
}

TEST_F(HealthBarTest, ReleasedBarsAreReused) {
    EXPECT_EQ(bars.RequestBar(HealthBarKind::Player), 0);
    EXPECT_EQ(bars.RequestBar(HealthBarKind::Enemy), 1);
    bars.ReleaseBar(0);
    // The freed index 0 comes back before a new one is made, even though a bar of another kind
    // held it.
    EXPECT_EQ(bars.RequestBar(HealthBarKind::Enemy), 0);
    EXPECT_EQ(bars.RequestBar(HealthBarKind::Enemy), 2);
    bars.ReleaseBar(17);  // ignored
    bars.UpdateBar(17, 0.5f, {});
}

} // namespace
