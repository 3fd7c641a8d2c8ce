/*
 * Feeds presses and drags to the stick's view and reads direction, angle and force from its
 * controller. A press places the stick and ties it to one pointer id, drags by that id move the
 * knob, and its release frees the stick. Pointer positions and drags are in screen pixels, while
 * the stick's own positions and radius are in UI units.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../toolkit/screen_fixture.h"
#include "platform/storage/screen.h"
#include "screens/touch_stick/touch_stick_controller.h"

namespace {

using Corvane::TouchStickController;

class TouchStickTest : public screens_test::StartedGame {
protected:
    // The members below are set before this body runs, so stick already exists here. The scale
    // takes 828 units as the width of the screen.
    TouchStickTest() {
        stick.Show();
        world.RunFrame();
        pixelsPerUnit = static_cast<float>(platform::Screen::Width()) / 828.0f;
    }
    Corvane::TouchStickView& View() { return *stick.View(); }
    // Drags in UI units by pointer aId.
    void Drag(float aX, float aY, int aId = -1) { View().OnDrag({aX * pixelsPerUnit, aY * pixelsPerUnit}, aId); }

    TouchStickController& stick = *Kivhold::Core::KivEngine::Get<Corvane::Menu>()->Create<TouchStickController>();
    float pixelsPerUnit = 1.0f;
};

TEST_F(TouchStickTest, RestsAtItsHeightAndJumpsUnderTheFinger) {
    Run(0.5f);
    // With no finger down the stick rests at 0.6 of the way from the centre to the bottom edge:
    // 896 * 0.6 = 537.6.
    EXPECT_NEAR(View().GetTransform().LocalPosition().y, -537.6f, 0.5f);
    View().OnPress(true, -1, {0.0f, 0.0f});
    EXPECT_TRUE(stick.IsTouched());
    // Pixel (0, 0) is the bottom left corner, which is half of 828 and half of 1792 away from the
    // centre.
    EXPECT_NEAR(View().GetTransform().LocalPosition().x, -414.0f, 0.5f);
    EXPECT_NEAR(View().GetTransform().LocalPosition().y, -896.0f, 0.5f);
}

TEST_F(TouchStickTest, DirectionAngleAndForce) {
    const float r = View().radius;
    View().OnPress(true, -1, {100, 100});
    Drag(r / 2.0f, 0.0f);
    EXPECT_NEAR(stick.Direction().x, 0.5f, 1e-4f);
    EXPECT_NEAR(stick.Direction().y, 0.0f, 1e-4f);
    EXPECT_NEAR(stick.Angle(), 0.0f, 1e-3f);
    EXPECT_NEAR(stick.Force(), 0.5f, 1e-4f);
    // Drags add up: r/2 - r/2 = 0 across and 2r upwards. That points to 90 degrees, and the length
    // is cut to r, so force stops at 1.
    Drag(-r / 2.0f, 2.0f * r);
    EXPECT_NEAR(stick.Force(), 1.0f, 1e-4f);
    EXPECT_NEAR(std::hypot(stick.Direction().x, stick.Direction().y), 1.0f, 1e-4f);
    EXPECT_NEAR(stick.Angle(), 90.0f, 1e-3f);
    EXPECT_NEAR(View().KnobPosition().y, r, 1e-3f) << "the knob stays within the radius";
}

TEST_F(TouchStickTest, OnlyTheHoldingFingerMovesAndFreesIt) {
    int touches = 0, releases = 0;
    View().EventTouch.Add([&] { ++touches; });
    View().EventRelease.Add([&] { ++releases; });
    View().OnPress(true, 3, {100, 100});
    // Finger 3 already holds the stick, so the press, drag and release of finger 4 must all pass
    // without effect. That is why one touch and one release are counted.
    View().OnPress(true, 4, {300, 300});
    Drag(50, 0, 4);
    EXPECT_EQ(stick.Force(), 0.0f);
    View().OnPress(false, 4, {});
    EXPECT_TRUE(stick.IsTouched());
    View().OnPress(false, 3, {});
    EXPECT_FALSE(stick.IsTouched());
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(stick.Direction().x, 0.0f);
}

TEST_F(TouchStickTest, DisablingWhileHeldResetsWithoutARelease) {
    int releases = 0;
    View().EventRelease.Add([&] { ++releases; });
    View().OnPress(true, -1, {100, 100});
    Drag(60, 0);
    stick.SetEnable(false);
    EXPECT_FALSE(stick.IsTouched());
    EXPECT_EQ(stick.Force(), 0.0f);
    // Listeners take a release as the player letting go, so switching the stick off clears its
    // state without raising that event.
    EXPECT_EQ(releases, 0);
    View().OnPress(true, -1, {100, 100});
    EXPECT_FALSE(stick.IsTouched()) << "a disabled stick ignores presses";
    EXPECT_FALSE(View().touchArea->Object().ActiveSelf()) << "and leaves taps to the level";
}

TEST_F(TouchStickTest, TheKnobGlidesBackAfterTheRelease) {
    View().OnPress(true, -1, {100, 100});
    Drag(100, 0);
    View().OnPress(false, -1, {});
    // The knob is not put back at once; 1.5 s is enough for the glide to come within 1 unit of the
    // centre.
    Run(1.5f);
    EXPECT_LT(std::abs(View().KnobPosition().x), 1.0f);
}

} // namespace
