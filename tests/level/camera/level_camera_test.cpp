// The level camera rig: its activation, the scripted moves with their one-shot callbacks, and
// the follow mode with its limits and its return home.
#include <gtest/gtest.h>

#include "level/camera/level_camera.h"
#include "level/level_scene_fixture.h"

namespace {

using namespace Corvane;

using level_test::LevelScene;
using platform::Vector3;

// Fixture with the camera component on a rig at (1, 4, -12). The three coordinates differ and none
// is zero, so a move that disturbs the wrong axis is noticed.
class LevelCameraTest : public LevelScene {
protected:
    LevelCameraTest() : rig(Make("Rig", nullptr, {1, 4, -12})), camera(rig.Add<LevelCamera>()) {}

    // The rig must stay declared before the camera: members are initialised in this order, and the
    // camera is added to the rig.
    platform::SceneObject& rig;
    LevelCamera& camera;
};

TEST_F(LevelCameraTest, ActivationShowsTheGradientAsAuthoredAndPlacesTheRigAtItsStart) {
    platform::SceneObject& gradient = Make("Gradient", &rig);
    camera.GradientBolder = &gradient;
    camera.ShowGradient = false;
    camera.StartPosition = true;
    camera.StartPos = {0, 3, -15};
    camera.Activate();
    EXPECT_TRUE(camera.IsActive);
    EXPECT_FALSE(gradient.ActiveSelf());
    EXPECT_EQ(rig.GetTransform().Position(), (Vector3{0, 3, -15}));

    // The second activation turns both settings round. StartPos gets a new value while
    // StartPosition is off, so a rig that used it anyway would land at (9, 9, 9) instead of
    // staying put.
    camera.ShowGradient = true;
    camera.StartPos = {9, 9, 9};
    camera.StartPosition = false;
    camera.Activate();
    EXPECT_TRUE(gradient.ActiveSelf());
    EXPECT_EQ(rig.GetTransform().Position(), (Vector3{0, 3, -15})) << "no start position: the rig stays";
}

TEST_F(LevelCameraTest, MoveToXKeepsTheOtherAxesAndCallsItsCallbackOnce) {
    int calls = 0;
    // The callback is set before the move starts and belongs to that one move.
    camera.OnMovedToX([&] { ++calls; }).MoveToX(5.0f, 0.5f);
    Seconds(0.25);
    // The rig goes from x = 1 to 5 in 0.5 s, so at 0.25 s it is at 1 + 4 * 0.5 = 3. One frame
    // covers 4 / 30, about 0.13, so the tolerance is less than a frame's step.
    EXPECT_NEAR(rig.GetTransform().Position().x, 3.0f, 0.1f) << "the in-out flash curve is linear";
    Seconds(0.5);
    EXPECT_EQ(rig.GetTransform().Position(), (Vector3{5, 4, -12}));
    EXPECT_EQ(calls, 1);

    // No new callback is given, so a count of 2 would mean that the old one had been kept.
    camera.MoveToX(6.0f, 0.2f);
    Seconds(0.5);
    EXPECT_EQ(calls, 1) << "the slot is cleared after its call";
}

// The x move has covered half of its way from 1 to 5 when the y move replaces it. The following 1
// s is longer than the 0.5 s it had left, so had it gone on, x would be 5 and its callback would
// have run.
TEST_F(LevelCameraTest, ANewMoveStopsTheRunningOne) {
    int xCalls = 0;
    camera.OnMovedToX([&] { ++xCalls; }).MoveToX(5.0f, 1.0f);
    Seconds(0.5);
    camera.MoveToY(0.0f, 0.5f);
    Seconds(1.0);
    const Vector3 at = rig.GetTransform().Position();
    EXPECT_NEAR(at.x, 3.0f, 0.1f) << "the x move stopped half way";
    EXPECT_FLOAT_EQ(at.y, 0.0f);
    EXPECT_EQ(xCalls, 0) << "a stopped move never completes";
}

TEST_F(LevelCameraTest, FollowModeTrailsTheTargetWithinTheLimits) {
    struct Case {
        const char* name;
        float targetX;
        float expectedX;
    };
    // Both targets lie far outside the limits, so the rig has to stop at 7.75 on either side
    // instead of reaching 20 or -20.
    const Case cases[] = {{"right", 20.0f, 7.75f}, {"left", -20.0f, -7.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case leaves the rig at its limit, so each case puts it back to x = 0, level
        // with its new target.
        rig.GetTransform().SetPosition({0, 4, -12});
        platform::SceneObject& core = Make("Core", nullptr, {0, 1, 0});
        camera.SpeedToCore = 5.0f;
        // The function tells the camera whether the target has collided; always answering false
        // keeps the follow mode going for the whole case.
        camera.FollowTarget(core.GetTransform(), [] { return false; });
        EXPECT_TRUE(camera.IsFollowing());
        core.GetTransform().SetPosition({c.targetX, 1, 0});
        Seconds(3.0);
        EXPECT_FLOAT_EQ(rig.GetTransform().Position().x, c.expectedX);
        EXPECT_FLOAT_EQ(rig.GetTransform().Position().y, 4.0f) << "only x follows";
        core.Destroy();
    }
}

TEST_F(LevelCameraTest, AfterTheTargetCollidesTheRigEasesOnThenGoesHome) {
    camera.StartPos = {0, 4, -12};
    // A slow rig, against 5 in the test above, so that it is still on its way to x = 6 a second
    // later.
    camera.SpeedToCore = 1.0f;
    rig.GetTransform().SetPosition({0, 4, -12});
    platform::SceneObject& core = Make("Core", nullptr, {0, 1, 0});
    bool collided = false;
    camera.FollowTarget(core.GetTransform(), [&] { return collided; });
    core.GetTransform().SetPosition({6, 1, 0});
    Frames(2);  // the first physics step comes in the second frame
    // The collision is reported before the target jumps. In the other order, x = -30 could be
    // recorded as the place to ease towards, and the rig would turn left.
    collided = true;
    core.GetTransform().SetPosition({-30, 1, 0});  // no longer followed
    const float before = rig.GetTransform().Position().x;
    Seconds(1.0);
    const float after = rig.GetTransform().Position().x;
    EXPECT_GT(after, before) << "still easing towards the last recorded x";
    EXPECT_LT(after, 6.0f);

    // Together with the second above this makes 4.2 s, just past the 4 s after which following
    // ends.
    Seconds(3.2);  // past 4 s since the last recording
    EXPECT_FALSE(camera.IsFollowing());
    // The way home starts about 4 s after the last recording and takes 2.5 s, so it is over at
    // about 6.5 s; this wait reaches 6.8 s. Home is StartPos, which is also where the rig began.
    Seconds(2.6);  // the 2.5 s way home
    EXPECT_EQ(rig.GetTransform().Position(), (Vector3{0, 4, -12}));
}

} // namespace
