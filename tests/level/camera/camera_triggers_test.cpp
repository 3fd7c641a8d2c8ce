// The components that start camera moves: the ball-burst trigger, the one-shot bubble
// triggers, and the visibility-driven activator.
#include <gtest/gtest.h>

#include <vector>

#include "level/camera/activator_camera_became.h"
#include "level/camera/area_camera_move.h"
#include "level/camera/cam_move_trigger.h"
#include "level/camera/camera_mover.h"
#include "level/camera/move_camera_trigger.h"
#include "level/level_scene_fixture.h"
#include "platform/physics/components/colliders.h"
#include "platform/physics/components/physics_types.h"
#include "platform/render/components/mesh_renderer.h"

namespace {

using namespace Corvane;

using level_test::LevelScene;

// Fixture for the trigger that counts balls. The mesh and trigger are pointers because they are
// added in the constructor body, after the members have been initialised.
class MoveCameraTriggerTest : public LevelScene {
protected:
    MoveCameraTriggerTest() : camera(MainCamera({0, 8, -10})) {
        platform::SceneObject& object = Make("Trigger");
        mesh = &object.Add<platform::MeshRenderer>();
        trigger = &object.Add<MoveCameraTrigger>();
        trigger->EventTriggered.Add([this] { ++fired; });
        Frames(1);  // first frame: mesh hidden, armed
    }

    // Balls entering at the given gaps (seconds) after one another.
    void Balls(const std::vector<double>& gaps) {
        // The wait comes before each ball, so the first gap is measured from the last ball of the
        // previous call. A burst can thus be split over several calls, with checks in between.
        for (double gap : gaps) {
            Seconds(gap);
            trigger->BallEntered();
        }
    }

    platform::SceneObject& camera;
    platform::MeshRenderer* mesh = nullptr;
    MoveCameraTrigger* trigger = nullptr;
    int fired = 0;
};

TEST_F(MoveCameraTriggerTest, StartsHiddenAndArmed) {
    EXPECT_FALSE(mesh->Enabled());
    EXPECT_TRUE(trigger->IsArmed());
    EXPECT_TRUE(trigger->Object().ActiveSelf());
}

// Balls come at 0.4, 0.8 and 1.2 s. The check after the second one shows that two are not enough.
TEST_F(MoveCameraTriggerTest, ThreeBallsInOneBurstMoveTheCameraOnTheThird) {
    Balls({0.4, 0.4});
    EXPECT_EQ(fired, 0);
    Balls({0.4});
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(trigger->IsArmed());
    EXPECT_FALSE(trigger->Object().ActiveSelf()) << "a fired trigger hides";
    // Gives the camera time to get from y = 8 down to y = 1. The trigger's own object is already
    // inactive by then, so the move has to go on without it.
    Seconds(1.1);
    EXPECT_FLOAT_EQ(camera.GetTransform().Position().y, 1.0f);
    EXPECT_FLOAT_EQ(camera.GetTransform().Position().z, -10.0f);

    // A direct call still reaches the component on its hidden object, so it is the disarmed state
    // that has to ignore the ball.
    trigger->BallEntered();
    EXPECT_EQ(fired, 1) << "disarmed until activated again";
}

// Balls come at 0.4, 0.8 and 1.4 s. The 0.6 s gap makes the third ball number one of a new burst,
// so those at 1.8 and 2.2 s are numbers two and three, and only the last fires.
TEST_F(MoveCameraTriggerTest, AGapLongerThanAllowedStartsTheCountAgain) {
    Balls({0.4, 0.4, 0.6});  // the third ball starts a new burst
    EXPECT_EQ(fired, 0);
    Balls({0.4});
    EXPECT_EQ(fired, 0);
    Balls({0.4});
    EXPECT_EQ(fired, 1);
}

// After re-arming, two quick balls must not fire and the third must. A count carried over from the
// first burst would fire too early.
TEST_F(MoveCameraTriggerTest, ReArmingShowsItAndCountsFromZero) {
    Balls({0.4, 0.4, 0.4});
    ASSERT_EQ(fired, 1);
    trigger->Activate();
    EXPECT_TRUE(trigger->Object().ActiveSelf());
    Balls({0.1, 0.1});
    EXPECT_EQ(fired, 1);
    Balls({0.1});
    EXPECT_EQ(fired, 2);
}

class BubbleTriggersTest : public LevelScene {
protected:
    // The physics types are registered here, before a test body adds its collider.
    BubbleTriggersTest() {
        platform::RegisterPhysicsTypes();
        MainCamera({0, 8, -10});
    }
};

TEST_F(BubbleTriggersTest, EachFiresItsMoverOnceOnly) {
    platform::SceneObject& areaObject = Make("Area");
    auto& collider = areaObject.Add<platform::BoxCollider>();
    collider.isTrigger = true;
    auto& areaMover = areaObject.Add<CameraMover>();
    auto& area = areaObject.Add<AreaCameraMove>();
    platform::SceneObject& camObject = Make("CamTrigger");
    camObject.Add<platform::MeshRenderer>();
    auto& camMover = camObject.Add<CameraMover>();
    auto& cam = camObject.Add<CamMoveTrigger>();
    int areaStarts = 0, camStarts = 0;
    // The comparison adds 1 for a start event and 0 for any other, so half-way and end events do
    // not disturb the count.
    areaMover.EventMove.Add([&](CameraEventId id) { areaStarts += id == CameraEventId::StartMove; });
    camMover.EventMove.Add([&](CameraEventId id) { camStarts += id == CameraEventId::StartMove; });
    Frames(1);
    EXPECT_TRUE(area.IsActive) << "it activates itself before its first frame";
    EXPECT_FALSE(camObject.Get<platform::MeshRenderer>()->Enabled());

    // The second round is the real check: both triggers are entered again after firing, and the
    // start counts must stay at 1. The two frames let a start event come through before the next
    // round.
    for (int i = 0; i < 2; ++i) {
        area.BubbleEntered();
        cam.BubbleEntered();
        Frames(2);
    }
    EXPECT_EQ(areaStarts, 1);
    EXPECT_EQ(camStarts, 1);
    EXPECT_FALSE(area.IsActive);
    EXPECT_FALSE(collider.Enabled()) << "a fired area stops catching bubbles";
    EXPECT_TRUE(cam.HasFired());
}

// Without an ActiveObject the activator drives the mover on its own object; once one is set, it
// drives that instead.
TEST_F(BubbleTriggersTest, TheActivatorDrivesItsTargetOrTheActiveObjectBesideIt) {
    platform::SceneObject& object = Make("Shown");
    auto& beside = object.Add<CameraMover>();
    // A disabled mover only takes its active flag, so both movers here show whether they were
    // activated without moving the camera.
    beside.Enable = false;
    auto& chosen = Make("Chosen").Add<CameraMover>();
    chosen.Enable = false;
    auto& activator = object.Add<ActivatorCameraBecame>();

    activator.OnBecameVisible();
    EXPECT_TRUE(beside.IsInitialized);
    EXPECT_TRUE(beside.IsActive);
    activator.OnBecameInvisible();
    EXPECT_FALSE(beside.IsActive);

    // From here only the chosen mover may change. The one beside the activator was left inactive
    // above, and the last check shows that it stayed so.
    activator.ActiveObject = &chosen;
    activator.DeactivateOninvisible = false;
    activator.OnBecameVisible();
    activator.OnBecameInvisible();
    EXPECT_TRUE(chosen.IsActive) << "told not to deactivate";
    EXPECT_FALSE(beside.IsActive);
}

} // namespace
