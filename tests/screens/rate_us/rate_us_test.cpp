// The rate-us popup: stars that light up to the one tapped, a rating that floats its smiley and
// closes, the notice for no stars, the maybe-later button and the opener's callback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../toolkit/level_loop_fixture.h"
#include "platform/log/capture.h"
#include "screens/popup/popup_notify_controller.h"
#include "screens/rate_us/rate_us_controller.h"

namespace {

using Corvane::RateUsController;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Opens the popup over a started level, counts how often the opener is called back and captures
// the log, which is where a given rating can be observed.
class RateUsTest : public screens_test::LevelLoopGame {
protected:
    RateUsTest() { A::stripHtmlTags = true; }

    RateUsController& rateUs = Controller<RateUsController>();
    Corvane::RateUsView& view = *rateUs.View();

    // The callback is registered before the popup shows, and 0.6 s lets it finish opening. Timings
    // in the tests count on from there.
    void Open() {
        rateUs.OnNext([this] { ++nexts; });
        rateUs.Show();
        Run(0.6f);
    }
    void TapStar(int aIndex) { Tap(*view.Star(aIndex)->Object().Get<Corvane::UIButtonTrigger>()); }
    // Reads the selection, which changes at the tap; the star sprites follow with an animation and
    // are checked separately after 0.3 s.
    std::vector<bool> Lit() {
        std::vector<bool> lit;
        for (int i = 0; i < Corvane::RateUsView::kStars; ++i) lit.push_back(view.Star(i)->IsSelected());
        return lit;
    }
    bool Up(const platform::Component& aComponent) { return aComponent.Object().ActiveInHierarchy(); }
    // Keeps the controller's own lines only, so messages from other parts of the game cannot upset
    // the exact matches.
    std::vector<std::string> Logged(platform::LogKind aKind) {
        std::vector<std::string> found;
        for (const std::string& line : log.Messages(aKind))
            if (line.find("[RateUsController]") != std::string::npos) found.push_back(line);
        return found;
    }

    platform::console::LogCapture log;
    int nexts = 0;
};

TEST_F(RateUsTest, FiveStarsInARowLightUpToTheOneTapped) {
    Open();
    ASSERT_NE(view.Star(4), nullptr);
    // With five stars centred on the third, the last stands 4 - 2 = 2 intervals to the right.
    EXPECT_EQ(view.Star(4)->Object().GetTransform().LocalPosition().x, 2 * view.interval);
    TapStar(2);
    EXPECT_THAT(Lit(), ElementsAre(true, true, true, false, false));
    Run(0.3f);
    EXPECT_TRUE(view.Star(2)->sprStar.Get()->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(view.Star(2)->sprStar.Get()->Alpha(), 1.0f);
    // Tapping a lower star takes the higher ones back: index 0 leaves one star lit.
    TapStar(0);
    EXPECT_THAT(Lit(), ElementsAre(true, false, false, false, false));
    Run(0.3f);
    EXPECT_FALSE(view.Star(1)->sprStar.Get()->Object().ActiveSelf()) << "shrunk away";
    EXPECT_EQ(view.GetStarsAmount(), 1);
}

TEST_F(RateUsTest, ARatingFloatsItsSmileyClosesAndReturnsToTheOpener) {
    Open();
    TapStar(3);
    Tap(*view.btnRate.Get());
    EXPECT_TRUE(Up(*view.sprSmile.Get()));
    // Smileys are indexed by the number of stars, so tapping index 3, the fourth star, picks entry
    // 4.
    EXPECT_EQ(view.sprSmile.Get()->spriteName.value, view.ratingSmiles[4]);
    Run(1.0f);
    EXPECT_GT(view.sprSmile.Get()->GetTransform().LocalPosition().y, 90.0f) << "rising";
    EXPECT_TRUE(Up(view));
    EXPECT_THAT(Logged(platform::LogKind::Log), ::testing::IsEmpty());
    // Steps through the closing in order: nothing logged at 1.0 s, the rating logged by 1.3 s, the
    // opener called by 1.6 s and the popup gone by 2.6 s, still with a single call.
    Run(0.3f);
    EXPECT_THAT(Logged(platform::LogKind::Log), ElementsAre(HasSubstr("Set rating 4")));
    EXPECT_THAT(Logged(platform::LogKind::Warning), ElementsAre(HasSubstr("System rating popup is not implemented yet!")));
    EXPECT_EQ(nexts, 0);
    Run(0.3f);
    EXPECT_EQ(nexts, 1);
    EXPECT_FALSE(view.btnMaybeLater.Get()->Object().ActiveSelf()) << "the maybe-later timer was cancelled";
    Run(1.0f);
    EXPECT_FALSE(Up(view));
    EXPECT_EQ(nexts, 1);
}

TEST_F(RateUsTest, RatingWithoutAStarAsksForOneAndStaysOpen) {
    Open();
    Tap(*view.btnRate.Get());
    auto& popup = Controller<Corvane::PopupNotifyController>();
    EXPECT_TRUE(Up(*popup.View()));
    EXPECT_EQ(popup.View()->description.Get()->Text(), "Tap on a star to rate us :)");
    // Longer than the 1.6 s in which an accepted rating calls the opener, so a popup that was
    // wrongly closing would be caught.
    Run(2.0f);
    EXPECT_TRUE(Up(view));
    EXPECT_EQ(nexts, 0);
}

TEST_F(RateUsTest, MaybeLaterShowsAfterTwoAndAHalfSecondsAndCloses) {
    Open();
    EXPECT_FALSE(view.btnMaybeLater.Get()->Object().ActiveSelf());
    // With the 0.6 s from Open this makes 2.55 s, just past the 2.5 s at which the button appears.
    Run(1.95f);
    EXPECT_TRUE(view.btnMaybeLater.Get()->Object().ActiveSelf());
    Run(0.3f);
    Tap(*view.btnMaybeLater.Get());
    Run(0.3f);
    EXPECT_EQ(nexts, 1);
    Run(0.6f);
    EXPECT_FALSE(Up(view));
}

TEST_F(RateUsTest, OpeningTwiceSubscribesOnce) {
    // Shows the popup once more than usual. If each show subscribed the buttons again, one tap
    // would log the rating twice and the single-element match would fail.
    rateUs.Show();
    Open();
    TapStar(1);
    Tap(*view.btnRate.Get());
    Run(2.0f);
    EXPECT_THAT(Logged(platform::LogKind::Log), ElementsAre(HasSubstr("Set rating 2")));
}

TEST_F(RateUsTest, ReopeningStartsWithNoStars) {
    Open();
    TapStar(4);
    // Called directly to close the popup without waiting 2.5 s for its button.
    rateUs.MaybeLaterHandler();
    Run(1.0f);
    Open();
    EXPECT_THAT(Lit(), ElementsAre(false, false, false, false, false));
    // The sprite is checked as well as the selection, since a cleared star could still be drawn
    // lit.
    EXPECT_FALSE(view.Star(4)->sprStar.Get()->Object().ActiveSelf());
}

} // namespace
