// Transform writes reaching the simulation, and changes made by listeners taking effect at the
// next step.
#include "platform/physics/components/physics_queries.h"
#include "platform/physics/components/physics_scene_fixture.h"

namespace platform::testing {
namespace {

using TransformSyncTest = PhysicsSceneTest;

// The ball drifts to about x 0.5, is put back to x 0 at height 5, then drifts 0.5 again. A lost
// velocity would leave x at 0, and an ignored write would leave it near 1.
TEST_F(TransformSyncTest, MovingADynamicBodysTransformTeleportsItAndKeepsItsVelocity) {
    RigidBody& ball = Ball("Ball", {});
    ball.SetUseGravity(false);
    ball.SetVelocity({1.0f, 0.0f, 0.0f});
    Run(0.5f);

    ball.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    Run(0.5f);

    EXPECT_NEAR(ball.GetTransform().Position().x, 0.5f, 0.03f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(ball.Velocity().x, 1.0f, 1e-4f);
}

TEST_F(TransformSyncTest, MovingOrReparentingAnAncestorMovesTheBodiesBelowIt) {
    SceneObject& holder = scene.CreateObject("Holder");
    SceneObject& other = scene.CreateObject("Other");
    other.GetTransform().SetPosition({0.0f, 0.0f, 8.0f});
    SceneObject& ball = holder.CreateChild("Ball");
    ball.Add<SphereCollider>();
    RigidBody& body = ball.Add<RigidBody>();
    body.SetUseGravity(false);
    Run(0.1f);

    // Only the holder is written: the body reads its new pose through its parent.
    holder.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    Run(0.1f);
    // The body is asked rather than the ball's Transform, which would show the holder's move even
    // if the physics had not followed.
    EXPECT_NEAR(body.WorldCenterOfMass().x, 3.0f, 1e-4f);

    // The ball's local position is still zero, so under the new parent it lands exactly at z 8.
    ball.GetTransform().SetParent(&other.GetTransform(), false);
    Run(0.1f);
    EXPECT_NEAR(body.WorldCenterOfMass().z, 8.0f, 1e-4f) << "a new parent, the local pose kept";
}

// Both components are added while the object is inactive, so activation brings them up together
// with the collider first in the list. No frame runs before the check, so the attachment must
// already exist by then.
TEST_F(TransformSyncTest, AColliderListedBeforeItsBodyBelongsToItFromTheStart) {
    SceneObject& ball = scene.CreateObject("Ball");
    ball.SetActive(false);
    SphereCollider& collider = ball.Add<SphereCollider>();
    RigidBody& body = ball.Add<RigidBody>();
    ball.SetActive(true);
    ASSERT_TRUE(collider.ColliderId());
    EXPECT_EQ(PhysicsSpace::Of(world).Simulation().AttachedBody(collider.ColliderId()), body.BodyId())
        << "never static scenery, not even until the first step";
}

// The near face starts at 5 - 0.5 = 4.5. Scale 3 makes the half extent 1.5 without touching the
// collider's own size, which brings the face to 3.5.
TEST_F(TransformSyncTest, ScalingAnObjectRescalesItsCollider) {
    BoxCollider& box = StaticBox("Box", {5.0f, 0.0f, 0.0f}, Vector3::one);
    Run(0.1f);
    ASSERT_NEAR(Physics::Raycast({}, Vector3::right)->distance, 4.5f, 1e-3f);

    box.GetTransform().SetLocalScale({3.0f, 3.0f, 3.0f});
    Run(0.1f);

    EXPECT_NEAR(Physics::Raycast({}, Vector3::right)->distance, 3.5f, 1e-3f);
}

TEST_F(TransformSyncTest, ListenersMayMakeABodyKinematicOrGiveScenerySomeMass) {
    StaticBox("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    // A ball that freezes where it first touches anything.
    RigidBody& freezer = Ball("Freezer", {-3.0f, 1.0f, 0.0f});
    freezer.Object().Add<Ear>().action = [&freezer](Ear&, const std::string& event) {
        // Events read like "begin Floor", so this tests for a prefix; stay and end events pass by.
        if (event.rfind("begin", 0) == 0) freezer.SetKinematic(true);
    };
    // A floating box that starts falling when a ball lands on it.
    BoxCollider& shelf = StaticBox("Shelf", {3.0f, 3.0f, 0.0f}, Vector3::one);
    shelf.Object().Add<Ear>().action = [](Ear& ear, const std::string& event) {
        // The shelf hears a second begin when it lands on the floor, and the check for a body
        // keeps that from adding another.
        if (event.rfind("begin", 0) == 0 && !ear.Object().Get<RigidBody>()) ear.Object().Add<RigidBody>();
    };
    Ball("Dropped", {3.0f, 5.0f, 0.0f});

    // The ball falls 1 unit to the shelf's top in about 0.45 s and the shelf then falls 2.5 units
    // in about 0.7 s, so three seconds leave time to settle.
    Run(3.0f);

    EXPECT_TRUE(freezer.isKinematic);
    EXPECT_EQ(freezer.Velocity(), Vector3{});
    // The floor's top is at y 0, so a ball frozen at first touch stays one radius above it.
    EXPECT_NEAR(freezer.GetTransform().Position().y, 0.5f, 0.05f);
    ASSERT_NE(shelf.AttachedRigidBody(), nullptr);
    EXPECT_NEAR(shelf.GetTransform().Position().y, 0.5f, 0.05f) << "the shelf fell to the floor";
}

} // namespace
} // namespace platform::testing
