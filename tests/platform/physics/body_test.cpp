/*
 * Checks how rigid bodies answer to forces, drag, poses, freezing, sleep, mass and bad input. A
 * test creates bodies in the fixture's world, queues changes on them, advances with Steps and
 * compares the result with a value worked out by hand. Forces act at the next step, not at the
 * call, so the order of AddForce, Steps and the reading matters. Bodies meant to be independent
 * are placed apart so that contacts don't disturb the numbers.
 */
#include <cmath>
#include <limits>

#include "platform/log/capture.h"
#include "physics_fixture.h"

namespace platform::physics::testing {
namespace {

class BodyTest : public PhysicsTest {
protected:
    // Without gravity, a velocity change comes from what the test itself does. Tests about falling
    // turn gravity on for themselves.
    void SetUp() override { world.SetGravity({}); }
};

TEST_F(BodyTest, ForcesCountOnceAtTheNextStepInEveryMode) {
    struct Case {
        ForceMode mode;
        float expected;  // dv for (4, 0, 0) on 2 kg over one 0.02 s step
    };
    // Force and Acceleration are scaled by the step length, Impulse and VelocityChange are not;
    // Force and Impulse are divided by mass. With 2 kg and 0.02 s the speeds are 0.04, 2, 0.08 and
    // 4.
    const Case cases[] = {
        {ForceMode::Force, 4.0f * kStep / 2.0f},
        {ForceMode::Impulse, 4.0f / 2.0f},
        {ForceMode::Acceleration, 4.0f * kStep},
        {ForceMode::VelocityChange, 4.0f},
    };
    for (const Case& c : cases) {
        const Ball ball = MakeBall({0, 0, 0}, 0.25f, 2.0f);
        world.AddForce(ball.body, {2, 0, 0}, c.mode);
        world.AddForce(ball.body, {2, 0, 0}, c.mode);  // calls add up
        EXPECT_EQ(world.Velocity(ball.body), Vector3{}) << "nothing happens before the step";
        Steps(1);
        EXPECT_NEAR(world.Velocity(ball.body).x, c.expected, 1e-5f) << static_cast<int>(c.mode);
        // Further steps must leave the speed alone, which shows that the queued force is cleared
        // once it has been used.
        Steps(3);
        EXPECT_NEAR(world.Velocity(ball.body).x, c.expected, 1e-5f) << "counted once: " << static_cast<int>(c.mode);
        // The next case puts its ball at the same spot, so this one must be gone or the two would
        // overlap and push each other.
        world.DestroyCollider(ball.collider);
        world.DestroyBody(ball.body);
    }
}

TEST_F(BodyTest, TorqueAndForceAtAPointTurnTheBody) {
    const Ball ball = MakeBall({0, 0, 0}, 0.5f, 1.0f);
    // 2/5 * m * r^2 = 0.1, so a unit angular impulse gives 10 rad/s.
    const float inertia = 0.4f * 0.25f;  // solid sphere, 1 kg, r 0.5
    world.AddTorque(ball.body, {0, 1, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(world.AngularVelocity(ball.body).y, 1.0f / inertia, 1e-3f);

    const Ball other = MakeBall({5, 0, 0}, 0.5f, 1.0f);
    // The push is applied 0.5 to the side of the centre, so it both moves the ball at full
    // strength and spins it at -0.5 / 0.1 = -5 rad/s.
    world.AddForceAtPosition(other.body, {0, 0, 1}, {5.5f, 0, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(world.Velocity(other.body).z, 1.0f, 1e-4f);
    // r x F = (0.5, 0, 0) x (0, 0, 1) = (0, -0.5, 0)
    EXPECT_NEAR(world.AngularVelocity(other.body).y, -0.5f / inertia, 1e-3f);
}

TEST_F(BodyTest, ExplosionPushesAwayWithLinearFalloff) {
    const Ball nearBall = MakeBall({3, 0, 0});
    const Ball farBall = MakeBall({0, 0, 12});
    for (const Ball& b : {nearBall, farBall}) world.AddExplosionForce(b.body, 10.0f, {0, 0, 0}, 10.0f, 0.0f, ForceMode::Impulse);
    Steps(1);
    // At distance 3 of radius 10 the strength is 10 * (1 - 3/10) = 7, directed away from the
    // centre along x.
    EXPECT_TRUE(Approximately(world.Velocity(nearBall.body), {7, 0, 0}, 1e-4f));
    EXPECT_EQ(world.Velocity(farBall.body), Vector3{}) << "outside the radius";

    // The upwards offset lowers the point it pushes from, so the push tilts up.
    const Ball lifted = MakeBall({3, 0, 5});
    // The ball is 3 away along x and the push starts 3 lower, so the direction is diagonal and the
    // x and y speeds must be equal.
    world.AddExplosionForce(lifted.body, 10.0f, {0, 0, 5}, 10.0f, 3.0f, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(world.Velocity(lifted.body).x, world.Velocity(lifted.body).y, 1e-4f);
}

TEST_F(BodyTest, DragDividesVelocityEveryStep) {
    const Ball ball = MakeBall({0, 0, 0});
    world.SetDrag(ball.body, 5.0f, 2.0f);
    world.SetVelocity(ball.body, {10, 0, 0});
    world.SetAngularVelocity(ball.body, {0, 4, 0});
    Steps(10);
    // A step divides the speed by 1 + drag * step. For drag 5 that is 1.1, so ten steps leave 10 /
    // 1.1^10, about 3.86; the spin uses its own drag and the divisor 1.04.
    EXPECT_NEAR(world.Velocity(ball.body).x, 10.0f / std::pow(1.0f + 5.0f * kStep, 10.0f), 1e-4f);
    EXPECT_NEAR(world.AngularVelocity(ball.body).y, 4.0f / std::pow(1.0f + 2.0f * kStep, 10.0f), 1e-4f);
}

TEST_F(BodyTest, TeleportKeepsVelocityAndKinematicTogglesStartFromRest) {
    world.SetGravity({0, -9.81f, 0});
    const Ball ball = MakeBall({0, 10, 0});
    Steps(10);
    const Vector3 falling = world.Velocity(ball.body);
    world.SetPose(ball.body, {{4, 20, 0}, {}});
    EXPECT_EQ(world.GetPose(ball.body).position, (Vector3{4, 20, 0}));
    // Exact equality: a teleport must not touch the velocity, nor derive one from the distance
    // jumped.
    EXPECT_EQ(world.Velocity(ball.body), falling);

    world.SetKinematic(ball.body, true);
    EXPECT_EQ(world.GetPose(ball.body).position, (Vector3{4, 20, 0})) << "the pose is kept";
    Steps(10);
    EXPECT_EQ(world.GetPose(ball.body).position, (Vector3{4, 20, 0}));
    world.SetKinematic(ball.body, false);
    // The falling speed from before the switch is not brought back. The next step therefore shows
    // one step of gravity, -9.81 * 0.02, and nothing more.
    EXPECT_EQ(world.Velocity(ball.body), Vector3{});
    Steps(1);
    EXPECT_NEAR(world.Velocity(ball.body).y, -9.81f * kStep, 1e-4f);
}

TEST_F(BodyTest, BodyMadeKinematicFallsOnceDynamic) {
    world.SetGravity({0, -9.81f, 0});
    BodyDesc desc;
    desc.name = "held";
    desc.pose.position = {0, 10, 0};
    // Unlike the test above, this body has never been dynamic, and its collider is attached while
    // it is kinematic. It must still have working mass when it is released.
    desc.kinematic = true;
    const BodyId held = world.CreateBody(desc);
    ColliderDesc collider;
    collider.name = "held";
    collider.shape = Shape::Sphere(0.25f);
    world.CreateCollider(collider, held);
    Steps(5);
    EXPECT_EQ(world.GetPose(held).position, (Vector3{0, 10, 0}));
    world.SetKinematic(held, false);
    Steps(1);
    EXPECT_NEAR(world.Velocity(held).y, -9.81f * kStep, 1e-4f);
    EXPECT_LT(world.GetPose(held).position.y, 10.0f);
}

TEST_F(BodyTest, FrozenAxesIgnoreForcesAndGravity) {
    world.SetGravity({0, -9.81f, 0});
    const Ball ball = MakeBall({0, 5, 0});
    world.SetFreeze(ball.body, FreezePositionY | FreezeRotation);
    // Along the free x axis the speed of 1 carries it 20 * 0.02 = 0.4. The y part must be dropped,
    // not stored: kept until the axis is freed, it would outweigh one step of gravity, about 0.2,
    // and the last check would see an upward speed.
    world.AddForce(ball.body, {1, 1, 0}, ForceMode::VelocityChange);
    world.AddTorque(ball.body, {1, 1, 1}, ForceMode::VelocityChange);
    Steps(20);
    EXPECT_FLOAT_EQ(world.GetPose(ball.body).position.y, 5.0f);
    EXPECT_NEAR(world.GetPose(ball.body).position.x, 20 * kStep, 1e-4f);
    EXPECT_EQ(world.AngularVelocity(ball.body), Vector3{});
    world.SetFreeze(ball.body, FreezeNone);
    Steps(1);
    EXPECT_LT(world.Velocity(ball.body).y, 0.0f) << "cleared: gravity acts again";
}

TEST_F(BodyTest, SleepingBodyWakesOnAForce) {
    const Ball ball = MakeBall({0, 0, 0});
    world.Sleep(ball.body);
    Steps(1);
    EXPECT_TRUE(world.IsSleeping(ball.body));
    world.AddForce(ball.body, {1, 0, 0}, ForceMode::VelocityChange);
    // Checked before stepping: the force wakes the body at the call, not at the next step.
    EXPECT_FALSE(world.IsSleeping(ball.body));
    Steps(1);
    EXPECT_NEAR(world.Velocity(ball.body).x, 1.0f, 1e-6f);
}

TEST_F(BodyTest, RestingBodyFallsAsleepAndStopsBeingReportedAsMoved) {
    world.SetGravity({0, -9.81f, 0});
    Floor();
    const BodyId crate = MakeBox({0, 0.5f, 0});
    const BodyId falling = MakeBox({30, 5, 0});  // off the floor's edge: falls for ever
    BodyDesc held;
    held.kinematic = true;
    // It has no collider, so it cannot touch the crate. It is there to show that a kinematic body
    // is left out of the moved list.
    world.CreateBody(held);
    // 300 steps are six seconds, long enough for the crate to settle and fall asleep while the
    // other box keeps falling.
    Steps(300);
    EXPECT_TRUE(world.IsSleeping(crate));
    std::vector<BodyId> moved;
    world.ForEachMovedBody([&](BodyId id, UserHandle, const Pose& pose) {
        moved.push_back(id);
        EXPECT_EQ(pose.position, world.GetPose(id).position);
    });
    // Compares the whole list, so an extra body or a repeated one fails too.
    EXPECT_EQ(moved, std::vector<BodyId>{falling}) << "not the sleeping one, not the kinematic one";
}

TEST_F(BodyTest, CompoundBodyBalancesOnItsCentreOfMass) {
    BodyDesc desc;
    desc.pose.position = {0, 0, 0};
    const BodyId body = world.CreateBody(desc);
    ColliderDesc part;
    part.shape = Shape::Box({1, 1, 1});
    part.pose.position = {-1, 0, 0};
    world.CreateCollider(part, body);
    part.shape = Shape::Box({1, 1, 1}, {0, 0, 0});
    part.pose.position = {2, 0, 0};
    world.CreateCollider(part, body);
    // Two equal boxes at x = -1 and x = 2 balance at (-1 + 2) / 2 = 0.5, not at the body's origin.
    EXPECT_TRUE(Approximately(world.CenterOfMass(body), {0.5f, 0, 0}, 1e-4f));
    // Pushing through the centre of mass only moves it.
    world.AddForceAtPosition(body, {0, 1, 0}, {0.5f, 0, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_TRUE(Approximately(world.AngularVelocity(body), {}, 1e-5f));
    EXPECT_TRUE(Approximately(world.GetPose(body).position, {0, kStep, 0}, 1e-5f))
        << "the pose is the object's frame, not the centre of mass";
    // The offset is in the body's own frame. The body has not turned, so in the world it is simply
    // added to the position.
    world.SetCenterOfMass(body, {2, 0, 0});
    EXPECT_TRUE(Approximately(world.WorldCenterOfMass(body), world.GetPose(body).position + Vector3{2, 0, 0}, 1e-4f));
}

TEST_F(BodyTest, MassChangesAtRunTime) {
    const Ball ball = MakeBall({0, 0, 0});
    world.SetMass(ball.body, 4.0f);
    world.AddForce(ball.body, {2, 0, 0}, ForceMode::Impulse);
    Steps(1);
    // 2 / 4 = 0.5: the impulse uses the mass set at run time, not the one the ball was made with.
    EXPECT_NEAR(world.Velocity(ball.body).x, 0.5f, 1e-6f);
}

TEST_F(BodyTest, BadInputWarnsNamingTheThingAndUsesASafeValue) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float mass;
        Vector3 position;
        float radius;
        float expectedMass;
        Vector3 expectedPosition;
    };
    // Apart from the bad one, the values in a row are valid, which is why exactly one warning is
    // expected. A bad mass becomes 1 and a bad position component becomes 0; a bad radius leaves
    // both as given.
    const Case cases[] = {
        {"ZeroMass", 0.0f, {1, 2, 3}, 0.5f, 1.0f, {1, 2, 3}},
        {"NegativeMass", -2.0f, {1, 2, 3}, 0.5f, 1.0f, {1, 2, 3}},
        {"NanMass", nan, {1, 2, 3}, 0.5f, 1.0f, {1, 2, 3}},
        {"NanPosition", 2.0f, {nan, 0, 0}, 0.5f, 2.0f, {0, 0, 0}},
        {"FlatSphere", 2.0f, {0, 0, 0}, -1.0f, 2.0f, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Created anew in each round, so the warnings counted belong to this case.
        console::LogCapture log;
        BodyDesc desc;
        desc.name = c.name;
        desc.mass = c.mass;
        desc.pose.position = c.position;
        const BodyId body = world.CreateBody(desc);
        ColliderDesc sphere;
        // Body and collider share the case name, so the warning must contain it whichever of the
        // two calls raised it.
        sphere.name = c.name;
        sphere.shape = Shape::Sphere(c.radius);
        world.CreateCollider(sphere, body);
        const auto warnings = log.Messages(LogKind::Warning);
        ASSERT_EQ(warnings.size(), 1u) << c.name;
        EXPECT_NE(warnings[0].find(c.name), std::string::npos) << warnings[0];
        EXPECT_EQ(world.Mass(body), c.expectedMass) << c.name;
        EXPECT_EQ(world.GetPose(body).position, c.expectedPosition) << c.name;
        Steps(1);
        EXPECT_TRUE(std::isfinite(world.GetPose(body).position.x)) << "the simulation goes on: " << c.name;
    }
    console::LogCapture log;
    const Ball ball = MakeBall({0, 0, 0});
    // The same check applies to a later SetPose, not just at creation: x becomes 0 while the valid
    // y and z are kept.
    world.SetPose(ball.body, {{nan, 1, 1}, {}});
    EXPECT_EQ(log.Messages(LogKind::Warning).size(), 1u);
    EXPECT_EQ(world.GetPose(ball.body).position, (Vector3{0, 1, 1})) << "only the bad part is replaced";
}

} // namespace
} // namespace platform::physics::testing
