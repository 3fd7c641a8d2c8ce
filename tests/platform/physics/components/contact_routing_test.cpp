// Collision listeners: who hears what, with which record, and what happens when a listener
// changes the scene under the dispatch.
#include "platform/physics/components/physics_scene_fixture.h"

namespace platform::testing {
namespace {

using ContactRoutingTest = PhysicsSceneTest;

// Follows one ball through a long rolling touch and a short bounce, then compares the two records
// of the wall contact. The events read "listener: event other"; HeardBy and Count look them up by
// name, and an Ear also keeps the Collision records it received.
TEST_F(ContactRoutingTest, BallRollsDownARampIntoAStaticWall) {
    StaticBox("Floor", {5.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 4.0f});
    BoxCollider& ramp = StaticBox("Ramp", {-3.0f, 1.2f, 0.0f}, {6.5f, 0.2f, 4.0f});
    ramp.GetTransform().SetEulerAngles({0.0f, 0.0f, 25.0f});
    // The ball must roll towards +x, so the ramp's right side has to point down. The test asks the
    // transform which way the turn went and flips it if needed, instead of relying on a sign
    // convention.
    if (ramp.GetTransform().Right().y > 0.0f) ramp.GetTransform().SetEulerAngles({0.0f, 0.0f, -25.0f});
    BoxCollider& wall = StaticBox("Wall", {3.0f, 1.0f, 0.0f}, {0.5f, 2.0f, 4.0f});
    // The rebound depends on this material. Without it the ball could stay against the wall, and
    // the final "end" event would not come.
    wall.SetMaterial(physics::Material{0.6f, 0.8f, physics::Combine::Average, physics::Combine::Maximum});
    Ear& wallEar = wall.Object().Add<Ear>();
    RigidBody& ball = Ball("Ball", {-5.5f, 2.8f, 0.0f}, 0.25f);
    Ear& ballEar = ball.Object().Add<Ear>();

    Run(4.0f);

    const auto wallHeard = HeardBy("Wall");
    ASSERT_FALSE(wallHeard.empty());
    EXPECT_EQ(wallHeard.front(), "Wall: begin Ball");
    EXPECT_EQ(wallHeard.back(), "Wall: end Ball") << "the ball bounces off";
    EXPECT_EQ(Count("Wall: begin Ball"), 1);
    EXPECT_GT(Count("Ball: stay Ramp") + Count("Ball: stay Floor"), 10) << "rolling is a long touch";

    // The wall's view: the ball is the other side, moving towards +x.
    const Collision& seenByWall = wallEar.collisions.front();
    EXPECT_EQ(seenByWall.collider, ball.Object().Get<Collider>());
    EXPECT_EQ(seenByWall.rigidBody, &ball);
    EXPECT_EQ(seenByWall.transform, &ball.GetTransform());
    // The relative velocity is that of the other side as seen by the listener: positive x for the
    // wall, negative for the ball below.
    EXPECT_GT(seenByWall.relativeVelocity.x, 1.0f);
    ASSERT_FALSE(seenByWall.contacts.empty());
    EXPECT_EQ(seenByWall.contacts.front().thisCollider, &wall);

    // The ball's view of the same touch: static scenery, turned round.
    const Collision* seenByBall = nullptr;
    // The ball also touches the ramp and the floor, so its record of the wall has to be searched
    // for. The pointer stays valid because nothing is added to the list after Run.
    for (const Collision& c : ballEar.collisions)
        if (c.object == &wall.Object()) {
            seenByBall = &c;
            break;
        }
    ASSERT_NE(seenByBall, nullptr);
    // The wall has a collider but no rigid body, so this is null and the listener has to identify
    // it by object or collider.
    EXPECT_EQ(seenByBall->rigidBody, nullptr);
    EXPECT_LT(seenByBall->relativeVelocity.x, -1.0f);
    ASSERT_FALSE(seenByBall->contacts.empty());
    EXPECT_EQ(seenByBall->contacts.front().otherCollider, &wall);
    EXPECT_LT(seenByBall->contacts.front().normal.x, 0.0f) << "normals point towards the side that hears";
    EXPECT_LT(ball.GetTransform().Position().x, 2.8f);
}

TEST_F(ContactRoutingTest, ChildCollidersReportToTheirObjectAndTheBodysObject) {
    Ear& floorEar = StaticBox("Floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f}).Object().Add<Ear>();
    SceneObject& cart = Make("Cart", {0.0f, 2.0f, 0.0f});
    RigidBody& body = cart.Add<RigidBody>();
    cart.Add<Ear>();
    SceneObject& wheel = Make("Wheel", {}, &cart);
    // A local offset: the wheel starts at y = 1.5 and drops with the cart, whose body drives it.
    wheel.GetTransform().SetLocalPosition({0.0f, -0.5f, 0.0f});
    BoxCollider& wheelBox = wheel.Add<BoxCollider>();
    wheel.Add<Ear>();

    Run(1.5f);

    EXPECT_EQ(wheelBox.AttachedRigidBody(), &body);
    EXPECT_EQ(Count("Wheel: begin Floor"), 1);
    EXPECT_EQ(Count("Cart: begin Floor"), 1);
    // The floor gets one event, under the name of the object that owns the body. The collider in
    // the record still tells which part touched, here the wheel's box.
    EXPECT_EQ(Count("Floor: begin Cart"), 1) << "the other object is the body's";
    ASSERT_FALSE(floorEar.collisions.empty());
    EXPECT_EQ(floorEar.collisions.front().collider, &wheelBox);
    // The floor's top is at y = 0, so half of the unit box puts the wheel's centre at 0.5.
    EXPECT_NEAR(wheel.GetTransform().Position().y, 0.5f, 0.05f) << "the child rests on the floor";
}

TEST_F(ContactRoutingTest, RemovingABodyHandsItsCollidersToTheNextBodyUpOrLeavesThemStatic) {
    SceneObject& truck = Make("Truck", {0.0f, 3.0f, 0.0f});
    RigidBody& truckBody = truck.Add<RigidBody>();
    // The wheel has two bodies above it. It belongs to the nearest one, the cart's, until that is
    // removed; then the truck's is next. Loose has no parent to fall back on.
    truckBody.SetKinematic(true);
    SceneObject& cart = Make("Cart", {}, &truck);
    RigidBody& cartBody = cart.Add<RigidBody>();
    SceneObject& wheel = Make("Wheel", {}, &cart);
    BoxCollider& wheelBox = wheel.Add<BoxCollider>();
    SceneObject& loose = Make("Loose", {5.0f, 3.0f, 0.0f});
    BoxCollider& looseBox = loose.Add<BoxCollider>();
    RigidBody& looseBody = loose.Add<RigidBody>();
    Run(0.1f);
    ASSERT_EQ(wheelBox.AttachedRigidBody(), &cartBody);

    cartBody.Destroy();
    looseBody.Destroy();
    // The removal gets simulation time to take effect before the links are read.
    Run(0.1f);

    physics::World& sim = PhysicsSpace::Of(world).Simulation();
    EXPECT_EQ(wheelBox.AttachedRigidBody(), &truckBody);
    // The component and the simulation each hold this link, so both are checked; they must agree
    // after the handover.
    EXPECT_EQ(sim.AttachedBody(wheelBox.ColliderId()), truckBody.BodyId());
    EXPECT_EQ(looseBox.AttachedRigidBody(), nullptr);
    EXPECT_FALSE(sim.AttachedBody(looseBox.ColliderId()));
    // Read after the removal, because the object could fall while it still had its body.
    const float y = loose.GetTransform().Position().y;
    Run(0.5f);
    EXPECT_EQ(loose.GetTransform().Position().y, y) << "static scenery stays where it was";
}

// The ways a listener can take its own object out of the scene in the middle of a callback.
enum class Change { Destroy, DestroyNow, Deactivate };

class ChangeInsideCallback : public PhysicsSceneTest, public ::testing::WithParamInterface<Change> {};

TEST_P(ChangeInsideCallback, TheChangedObjectHearsNothingMore) {
    StaticBox("Floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f}).Object().Add<Ear>();
    RigidBody& ball = Ball("Ball", {0.0f, 1.0f, 0.0f});
    RigidBody& other = Ball("Other", {3.0f, 1.0f, 0.0f});
    other.Object().Add<Ear>();
    const Change change = GetParam();
    // Recording comes before the action, which is why the ball's own "begin" is still in the log.
    // The prefix test limits the change to the first touch; other events pass through.
    ball.Object().Add<Ear>().action = [change](Ear& ear, const std::string& event) {
        if (event.rfind("begin", 0) != 0) return;
        switch (change) {
        case Change::Destroy: ear.Object().Destroy(); break;
        case Change::DestroyNow: ear.Object().DestroyImmediate(); break;
        case Change::Deactivate: ear.Object().SetActive(false); break;
        }
    };
    // It has no action of its own. Were it called after the change, "Ball: begin Floor" would be
    // counted twice.
    ball.Object().Add<Ear>();  // a second listener on the same object, after the first

    Run(2.0f);

    // From here on the checks use the recorded names alone: ball may refer to a destroyed
    // component after Run.
    EXPECT_EQ(Count("Ball: begin Floor"), 1) << "the second listener is skipped";
    EXPECT_EQ(Count("Floor: begin Ball"), 1);
    EXPECT_TRUE(HeardBy("Ball", "stay").empty());
    EXPECT_TRUE(HeardBy("Floor", "end").empty()) << "leaving by change is not separating";
    // The second ball is the control: it lands on the same floor and must go on being reported
    // after the first one is gone.
    EXPECT_EQ(Count("Floor: begin Other"), 1) << "the rest of the scene goes on";
    EXPECT_GT(Count("Other: stay Floor"), 10);
}

// Runs the test once per value, with a fresh fixture each time. A new Change value needs an entry
// here as well as a case in the switch.
INSTANTIATE_TEST_SUITE_P(Changes, ChangeInsideCallback,
                         ::testing::Values(Change::Destroy, Change::DestroyNow, Change::Deactivate));

} // namespace
} // namespace platform::testing
