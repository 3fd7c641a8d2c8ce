// Drag scrolling: the detector's steps from the pointer, and the performer moving its target
// with them, springing back inside its bounds on release.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "level/camera/scroll_target_performer.h"
#include "level/camera/swipe_y_detector.h"
#include "level/level_scene_fixture.h"
#include "platform/input/input.h"
#include "platform/storage/screen.h"

namespace {

using namespace Corvane;

using level_test::LevelScene;
using platform::InputEvent;
using platform::InputEventType;

// Fixture that feeds pointer events to the input by hand, frame by frame, and records what the
// detector sends: drag steps, slowdown steps, and counts of presses and releases.
class ScrollingTest : public LevelScene {
protected:
    ScrollingTest() : detector(Make("Swipe").Add<SwipeYDetector>()) {
        detector.EventSwipe.Add([this](float d) { steps.push_back(d); });
        detector.EventSlowdown.Add([this](float d) { slowdowns.push_back(d); });
        detector.EventDown.Add([this] { ++downs; });
        detector.EventUp.Add([this] { ++ups; });
    }

    // One frame with these pointer events.
    void Frame(std::vector<InputEvent> events = {}) {
        // The events go in before the frame runs, so that components see them in that same frame.
        input.BeginFrame(events);
        Frames(1);
    }
    // Frames without input; the input's edges of the last frame end with the next one.
    void Idle(double seconds) {
        // Whole frames at 60 a second: 0.25 s gives 15. Each goes through Frame, because running
        // the scene alone would not start a new input frame.
        for (long i = std::lround(seconds * 60.0); i > 0; --i) Frame();
    }
    // The three pointer helpers take one frame each and keep y at 100, so only sideways movement
    // is tested.
    void Press(float x) { Frame({InputEvent::Pointer(InputEventType::PointerDown, {x, 100})}); }
    void MoveTo(float x) { Frame({InputEvent::Pointer(InputEventType::PointerMove, {x, 100})}); }
    void Release(float x) { Frame({InputEvent::Pointer(InputEventType::PointerUp, {x, 100})}); }

    platform::Input input;
    SwipeYDetector& detector;
    std::vector<float> steps, slowdowns;
    int downs = 0, ups = 0;
};

// A step is the finger's movement times -Koeff: 200 to 190 gives -10 * -2 = 20, and 190 to 230
// gives 40 * -2 = -80. After the release the last step is halved each time, giving -40 and then
// -20. Pressing, and releasing without moving, add no step.
TEST_F(ScrollingTest, TheDetectorStepsAgainstTheFingerAndDecaysAfterRelease) {
    detector.Koeff = 2.0f;
    detector.SlowDownKoeffOnUp = 0.5f;
    detector.Activate();
    Press(200);
    MoveTo(190);
    MoveTo(230);
    Release(230);
    Frame();
    Frame();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(steps, (std::vector<float>{20.0f, -80.0f})) << "right gives a negative step";
    EXPECT_EQ(slowdowns, (std::vector<float>{-40.0f, -20.0f}));
}

TEST_F(ScrollingTest, StepsInScreenWidthsAndOnlyWhileActive) {
    detector.allowScreenWidth = true;
    // The same drag is made twice, before and after activation, so only the active state can
    // explain the different results.
    Press(200);
    MoveTo(100);
    Release(100);
    EXPECT_EQ(downs + ups, 0);
    EXPECT_TRUE(steps.empty()) << "inactive: no steps";
    detector.Activate();
    Press(200);
    MoveTo(100);
    ASSERT_EQ(steps.size(), 1u);
    // The finger goes 100 pixels to the left, which gives a positive step, here divided by the
    // screen width.
    EXPECT_FLOAT_EQ(steps[0], 100.0f / static_cast<float>(platform::Screen::Width()));
}

// Adds a performer that moves a strip starting at x = 0, so X() is also the distance moved so far.
// The bounds are -5 and 5.
class PerformerTest : public ScrollingTest {
protected:
    PerformerTest() : target(Make("Strip", nullptr, {0, 2, 3})) {
        performer = &Make("Scroller").Add<ScrollTargetPerformer>();
        // The detector and the target are set before Activate, which passes the activation on to
        // the detector.
        performer->swipeXDetector = &detector;
        performer->target = &target.GetTransform();
        performer->ClampXPosition = {-5.0f, 5.0f};
        // Only the second argument is kept. In the drag test below it ends at 8, the whole drag,
        // and not at 5, the last step.
        performer->EventSwipe.Add([this](float, float dist) { dragged = dist; });
        detector.SlowDownKoeffOnUp = 0.9f;
        performer->Activate();
    }

    float X() const { return target.GetTransform().Position().x; }

    platform::SceneObject& target;
    ScrollTargetPerformer* performer = nullptr;
    float dragged = 0.0f;
};

// The drag adds 3 (100 to 97) and 5 (97 to 92), which puts the strip at 8, beyond the bound of 5.
// It is brought back only once the finger is up.
TEST_F(PerformerTest, ADragPastTheBoundIsAllowedAndSpringsBackOnRelease) {
    EXPECT_TRUE(detector.IsActive) << "activating the performer activates its detector";
    Press(100);
    MoveTo(97);
    MoveTo(92);
    EXPECT_FLOAT_EQ(X(), 8.0f) << "not clamped while the finger is down";
    EXPECT_FLOAT_EQ(dragged, 8.0f);
    Release(92);
    Idle(0.25);
    EXPECT_FLOAT_EQ(X(), 5.0f);
    EXPECT_FLOAT_EQ(target.GetTransform().Position().y, 2.0f);
    Idle(0.5);
    EXPECT_FLOAT_EQ(X(), 5.0f) << "no slowdown after a spring-back";
}

// The drag leaves the strip at 4, inside the bounds. The first slowdown step would be 4 * 0.9 =
// 3.6 and take it to 7.6, so the clamp has to hold it at 5.
TEST_F(PerformerTest, AfterAReleaseInsideTheBoundsItCoastsAndStopsAtTheBound) {
    Press(100);
    MoveTo(96);
    Release(96);
    Frame();
    EXPECT_GT(X(), 4.0f) << "coasting on";
    Idle(1.0);
    EXPECT_FLOAT_EQ(X(), 5.0f) << "clamped while coasting";
}

TEST_F(PerformerTest, LockedOrDeactivatedItLeavesTheTargetAlone) {
    performer->Lock = true;
    Press(100);
    MoveTo(90);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    // The finger is lifted while the lock is still on, so this gesture is over before the second
    // half begins.
    Release(90);

    // The lock comes off first, so in the second half only the deactivation can keep the strip
    // still.
    performer->Lock = false;
    performer->Deactivate();
    EXPECT_FALSE(detector.IsActive);
    Press(100);
    MoveTo(90);
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

} // namespace
