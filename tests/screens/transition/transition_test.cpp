#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../toolkit/screen_fixture.h"
#include "platform/log/capture.h"
#include "platform/scene/transform.h"
#include "screens/transition/transition_controller.h"

namespace {

using Corvane::TransitionController;
using Corvane::TransitionView;
using platform::LogKind;
using platform::console::LogCapture;
using testing::ElementsAre;

class TransitionTest : public screens_test::StartedGame {
protected:
    TransitionController& transition = Controller<TransitionController>();
    // Initialised from transition, so it has to stay declared after it.
    TransitionView& view = *transition.View();
    std::vector<std::string> calls;

    // Whatever completes before this call is not in the list, so a test that first hides the cover
    // as preparation calls it afterwards.
    void Record() {
        transition.EventShowComplete.Add([this] { calls.push_back("shown"); });
        transition.EventHideComplete.Add([this] { calls.push_back("hidden"); });
    }
};

TEST_F(TransitionTest, CoversTheScreenAtStartStretchedUnderTheRoot) {
    EXPECT_TRUE(view.Object().ActiveInHierarchy());
    EXPECT_EQ(view.Alpha(), 1.0f);
    EXPECT_EQ(view.GetTransform().Parent(), &game->UiRoot->GetTransform());
    // The rectangle is centred on its own origin: 424 is half of 848 and 906 is half of 1812.
    EXPECT_EQ(view.Widget()->UiRect(), (platform::Rect{-424, -906, 848, 1812}));
}

TEST_F(TransitionTest, DelayedShowStartsAtOnceAndFinishesWhenOpaque) {
    // The cover starts out opaque, so it is hidden first to give the delayed show a transparent,
    // inactive view to begin from.
    transition.Hide();
    Run(0.5f);
    ASSERT_FALSE(view.Object().ActiveSelf());
    Record();
    int started = 0;
    auto subscription = TransitionController::EventStartTransition().Add([&] { ++started; });
    transition.OnShowComplete([this] { calls.push_back("callback"); });

    transition.Show(0.25f);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(view.Object().ActiveSelf());
    EXPECT_EQ(view.Alpha(), 0.0f) << "transparent through the delay";
    // Of these 0.45 s the delay takes 0.25, which leaves 0.2 s of fading and an alpha still below
    // 1. The next 0.1 s completes the fade.
    Run(0.45f);
    EXPECT_LT(view.Alpha(), 1.0f);
    EXPECT_TRUE(calls.empty());
    Run(0.1f);
    EXPECT_EQ(view.Alpha(), 1.0f);
    EXPECT_THAT(calls, ElementsAre("shown", "callback")) << "the event first, then the one-shot";

    transition.Hide();
    Run(0.3f);
    transition.Show();
    Run(0.3f);
    EXPECT_THAT(calls, ElementsAre("shown", "callback", "hidden", "shown")) << "the one-shot ran once";
    // The event belongs to the class and not to this controller, while the handler holds a
    // reference to the local counter, so it must be removed before the test returns.
    TransitionController::EventStartTransition().Remove(subscription);
}

TEST_F(TransitionTest, ShowDuringAHideRestartsAndTheHideNeverFinishes) {
    Record();
    transition.OnHideComplete([this] { calls.push_back("hide callback"); });
    transition.Hide();
    Run(0.1f);
    transition.OnShowComplete([this] { calls.push_back("first"); });
    transition.OnShowComplete([this] { calls.push_back("second"); });
    const float partly = view.Alpha();
    ASSERT_GT(partly, 0.0f);
    transition.Show();
    EXPECT_EQ(view.Alpha(), partly) << "fades on from where the hide left it, never from clear";
    Run(1.0f);
    EXPECT_TRUE(view.Object().ActiveSelf()) << "the killed hide does not deactivate the cover";
    EXPECT_THAT(calls, ElementsAre("shown", "second"));
}

TEST_F(TransitionTest, AShowWhileTheCoverIsUpNeverLetsTheScreensUnderItShowThrough) {
    // Up since the start; a restart asks for it again with a delay.
    ASSERT_EQ(view.Alpha(), 1.0f);
    transition.Show(0.25f);
    for (int frame = 0; frame < 40; ++frame) {
        EXPECT_EQ(view.Alpha(), 1.0f) << "frame " << frame;
        world.RunFrame();
    }
}

TEST_F(TransitionTest, PreloaderRingRunsAndAssertsWhenMissing) {
    Corvane::PreloaderView* ring = view.preloader.Get();
    ASSERT_NE(ring, nullptr);
    ASSERT_EQ(ring->DotCount(), 8u);
    // Built with brightness fadeTime / (i + 1), losing 0.25 a second from the first frame on.
    constexpr float kLoss = 0.25f / 60.0f;
    // Dot 1 starts at 0.25 / 2 = 0.125, and one frame has already taken its loss by now.
    EXPECT_FLOAT_EQ(ring->DotTime(1), 0.125f - kLoss);
    // The lead moves backwards (0 -> 7) once 0.125 s have run out, on the eighth frame.
    Run(6.0f / 60.0f);
    // Dot 7 started at 0.25 / 8 = 0.03125, so a value under 0.1 means that the lead has not
    // reached it yet. Seven frames make 0.117 s, just short of 0.125.
    EXPECT_LT(ring->DotTime(7), 0.1f);
    Run(4.0f / 60.0f);
    EXPECT_FLOAT_EQ(ring->DotTime(7), 0.25f - 3 * kLoss) << "lit on frame 8, three frames ago";
    // Eight dots stand 45 degrees apart, so child 2 is at 90 degrees, straight above the centre at
    // the full radius.
    const platform::Transform& dot = ring->GetTransform().Child(2);
    EXPECT_NEAR(dot.LocalPosition().y, ring->radius, 1e-3f);
    EXPECT_NEAR(dot.LocalEulerAngles().z, 90.0f, 1e-3f);

    transition.ShowPreloaderImmediately(false);
    EXPECT_FALSE(ring->Object().ActiveSelf());
    transition.ShowPreloader(true);
    EXPECT_TRUE(ring->Object().ActiveSelf());

    view.preloader = nullptr;
    LogCapture capture;
    transition.ShowPreloader(true);
    EXPECT_THAT(capture.Messages(LogKind::Assert), testing::Contains(testing::HasSubstr("No preloader in the Transition screen.")));
}

} // namespace
