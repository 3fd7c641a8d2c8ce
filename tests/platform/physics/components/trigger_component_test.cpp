// Trigger listeners: a body passing through, a trigger switched on around a sleeping body, and
// leaving by deactivation.
#include "platform/physics/components/physics_scene_fixture.h"

namespace platform::testing {
namespace {

class TriggerComponentTest : public PhysicsSceneTest {
protected:
    // The listener sits on the zone's own object, so what it hears is recorded under "Zone" and
    // can be told apart from the entries of the bodies.
    BoxCollider& Zone(Vector3 position, Vector3 size) {
        BoxCollider& zone = StaticBox("Zone", position, size);
        zone.SetTrigger(true);
        zone.Object().Add<Ear>();
        return zone;
    }
};

// The zone spans y -0.5 to 0.5, so the ball of radius 0.5 touches it from centre height 1 down to
// -1, roughly 0.64 s to 0.9 s into the fall. Nothing lies below to stop it, so two seconds cover
// both events.
TEST_F(TriggerComponentTest, ABodyFallingThroughEntersAndLeavesOnce) {
    Zone({0.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 4.0f});
    Ball("Ball", {0.0f, 3.0f, 0.0f}).Object().Add<Ear>();

    Run(2.0f);

    const auto zone = HeardBy("Zone", "trigger-");
    ASSERT_GE(zone.size(), 2u);
    EXPECT_EQ(zone.front(), "Zone: trigger-begin Ball");
    EXPECT_EQ(zone.back(), "Zone: trigger-end Ball");
    EXPECT_EQ(Count("Zone: trigger-begin Ball"), 1);
    EXPECT_EQ(Count("Ball: trigger-begin Zone"), 1) << "the entering side hears it too";
    EXPECT_EQ(Count("Ball: trigger-end Zone"), 1);
}

// How a trigger around a sleeping body is switched on.
enum class SwitchOn { EnableCollider, FirstActivation, Reactivation };

class TriggerSwitchedOn : public TriggerComponentTest, public ::testing::WithParamInterface<SwitchOn> {};

TEST_P(TriggerSwitchedOn, ReportsASleepingBodyInsideWithinOneStep) {
    StaticBox("Floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    RigidBody& ball = Ball("Ball", {0.0f, 0.5f, 0.0f});
    SceneObject& holder = Make("Holder", {});
    // Switching the holder off before the zone is made means the zone's components are added
    // without ever having been active.
    if (GetParam() == SwitchOn::FirstActivation) holder.SetActive(false);
    SceneObject& zoneObject = Make("Zone", {0.0f, 0.5f, 0.0f}, &holder);
    BoxCollider& zone = zoneObject.Add<BoxCollider>();
    zone.SetSize({3.0f, 3.0f, 3.0f});
    zone.SetTrigger(true);
    zoneObject.Add<Ear>();
    if (GetParam() == SwitchOn::EnableCollider) zone.SetEnabled(false);
    // Here the zone first lives for a few frames and may report the ball, then goes away with its
    // holder.
    if (GetParam() == SwitchOn::Reactivation) {
        Run(0.1f);
        holder.SetActive(false);
    }
    Run(0.5f);
    ball.Sleep();
    Run(0.1f);
    ASSERT_TRUE(ball.IsSleeping());
    // Drops entries from the setup, so the begin checked below can only come from switching the
    // zone on.
    Heard().clear();

    if (GetParam() == SwitchOn::EnableCollider)
        zone.SetEnabled(true);
    else
        holder.SetActive(true);
    // A frame need not contain a physics step, so up to two are run. Stopping at the first entry
    // keeps later stay events out of the exact comparison.
    for (int i = 0; i < 2 && HeardBy("Zone").empty(); ++i) world.RunFrame();  // one physics step

    EXPECT_EQ(HeardBy("Zone"), (std::vector<std::string>{"Zone: trigger-begin Ball"}));
    Run(0.5f);
    EXPECT_GT(Count("Zone: trigger-stay Ball"), 5) << "a sleeping body stays inside";
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerSwitchedOn,
                         ::testing::Values(SwitchOn::EnableCollider, SwitchOn::FirstActivation, SwitchOn::Reactivation));

// Gravity is off for both balls, so they hover inside the zone and can leave it only by being
// deactivated or destroyed.
TEST_F(TriggerComponentTest, LeavingByDeactivationOrDestructionSendsNoExit) {
    Zone({0.0f, 0.0f, 0.0f}, {10.0f, 2.0f, 10.0f});
    RigidBody& parked = Ball("Parked", {-2.0f, 0.0f, 0.0f});
    RigidBody& doomed = Ball("Doomed", {2.0f, 0.0f, 0.0f});
    parked.SetUseGravity(false);
    doomed.SetUseGravity(false);
    Run(0.2f);
    ASSERT_EQ(Count("Zone: trigger-begin Parked"), 1);
    ASSERT_EQ(Count("Zone: trigger-begin Doomed"), 1);

    parked.Object().SetActive(false);
    doomed.Object().Destroy();
    Run(0.5f);
    EXPECT_TRUE(HeardBy("Zone", "trigger-end").empty());

    parked.Object().SetActive(true);
    Run(0.1f);
    // The list is not cleared in between, so the count of 2 is the first entry plus the new one.
    EXPECT_EQ(Count("Zone: trigger-begin Parked"), 2) << "back inside counts as entering again";
}

} // namespace
} // namespace platform::testing
