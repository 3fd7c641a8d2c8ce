/*
 * Follows one toast from Show to the end of its run: it starts low and transparent, rises while
 * its opacity changes, raises its completion event and hides the view. Position and opacity are
 * read from the container widget between stretches of frames.
 */
#include <gtest/gtest.h>

#include "../toolkit/screen_fixture.h"
#include "screens/popup/popup_notify_controller.h"

namespace {

using Corvane::PopupNotifyController;

class PopupTest : public screens_test::StartedGame {};

TEST_F(PopupTest, ToastRisesFadesAndHidesTheViewAfterItsRun) {
    PopupNotifyController& popup = Controller<PopupNotifyController>();
    Corvane::PopupNotifyView& view = *popup.View();
    ASSERT_FALSE(view.Object().ActiveSelf()) << "hidden until shown";
    platform::Widget& box = *view.container.Get();
    int completed = 0;
    view.EventComplete.Add([&] { ++completed; });

    popup.SetDescription("Oops!").Show();
    EXPECT_TRUE(view.Object().ActiveSelf());
    EXPECT_EQ(box.GetTransform().LocalPosition().y, -100.0f);
    EXPECT_EQ(box.Alpha(), 0.0f);
    // The run is not restarted by the second Show: 1.0 + 0.55 + 0.25 s is 1.8 s from the first
    // one, past the 1.75 s, and completion comes once.
    Run(1.0f);
    // A second toast while one runs only changes the text.
    popup.SetDescription("Tap on a star to rate us :)").Show();
    EXPECT_EQ(view.description.Get()->Text(), "Tap on a star to rate us :)");
    EXPECT_EQ(box.Alpha(), 1.0f);
    Run(0.55f);
    EXPECT_NEAR(box.GetTransform().LocalPosition().y, 0.0f, 25.0f);
    EXPECT_TRUE(view.IsAnimating());
    Run(0.25f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(view.Object().ActiveSelf()) << "1.75 s in all";
    // The box keeps its end position while hidden, which is why the next Show has to put it back
    // to -100.
    EXPECT_EQ(box.GetTransform().LocalPosition().y, 25.0f);

    popup.Show();  // a new toast starts from the bottom again
    EXPECT_EQ(box.GetTransform().LocalPosition().y, -100.0f);
}

} // namespace
