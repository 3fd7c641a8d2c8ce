/*
 * Builds small scenes in a World, advances them in steps of 0.02 s and checks what is reported
 * about touching colliders and how bodies move as a result. Reports describe the last step only,
 * so loops that watch for them read them after each step, before stepping again. Reports fetched
 * through ContactsOf have the chosen collider as side a, while those read straight from the world
 * keep its own order of sides. Some tests change or destroy colliders and bodies between steps and
 * check what remains. The combine rule for materials is also tested alone, without a world.
 */
#include <cmath>

#include "physics_fixture.h"

namespace platform::physics::testing {
namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, BallRollingDownARampHitsTheWallThenLeaves) {
    // A ramp sloping down towards +x onto a floor, a wall further on.
    Floor();
    StaticBox({6, 0.2f, 4}, {-3, 1.0f, 0}, Quaternion::AngleAxis(-20.0f, Vector3::forward));
    const ColliderId wall = StaticBox({0.5f, 3, 4}, {4, 1.5f, 0});
    const Ball ball = MakeBall({-5, 2.3f, 0});

    std::vector<Phase> phases;
    Vector3 enterVelocity, speedBefore;
    ContactReport enter;
    // The ball has 400 steps, or 8 s, to arrive. After the first hit the loop goes on until it has
    // 40 reports against the wall, so that the bounces can die down.
    for (int step = 0; step < 400 && phases.size() < 40; ++step) {
        // Taken before the step because the solver has already changed the velocity by the time
        // the reports can be read.
        speedBefore = world.Velocity(ball.body);
        world.Step(kStep);
        for (const ContactReport& r : ContactsOf(ball.collider)) {
            if (r.b != wall) continue;
            if (r.phase == Phase::Enter && phases.empty()) {
                enter = r;
                enterVelocity = speedBefore;
            }
            phases.push_back(r.phase);
        }
    }
    ASSERT_FALSE(phases.empty()) << "the ball never reached the wall";
    EXPECT_EQ(phases.front(), Phase::Enter);
    ASSERT_GT(enterVelocity.x, 1.0f) << "the ball should arrive rolling";
    // Relative velocity is the wall's minus the ball's, as the ball moved before the solver.
    EXPECT_NEAR(enter.relativeVelocity.x, -enterVelocity.x, 0.1f * enterVelocity.x);
    // The wall pushes the ball back along -x.
    EXPECT_LT(enter.impulse.x, 0.0f);
    ASSERT_FALSE(enter.contacts.empty());
    // The wall is 0.5 thick and centred at x = 4, so its near face lies at 4 - 0.25 = 3.75.
    EXPECT_NEAR(enter.contacts[0].point.x, 3.75f, 0.05f);
    EXPECT_NEAR(enter.contacts[0].normal.x, -1.0f, 0.01f);

    // After bouncing about it comes to rest against the wall, and stays until pushed away.
    Steps(1);
    ASSERT_EQ(ContactsOf(ball.collider).size(), 2u) << "touching the floor and the wall";
    world.AddForce(ball.body, {-3, 0, 0}, ForceMode::VelocityChange);
    std::vector<Phase> after;
    for (int step = 0; step < 20; ++step) {
        world.Step(kStep);
        for (const ContactReport& r : ContactsOf(ball.collider))
            if (r.b == wall) after.push_back(r.phase);
    }
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back(), Phase::Exit);
    // Zero or more Stay reports may come before the Exit, but no new Enter: the ball must not
    // return within the 20 steps.
    for (std::size_t i = 0; i + 1 < after.size(); ++i) EXPECT_EQ(after[i], Phase::Stay);
    EXPECT_TRUE(ContactsOf(ball.collider).empty() || ContactsOf(ball.collider)[0].b != wall);
}

// A resting crate gains m * g * step of downward momentum each step, which the floor has to
// cancel: 3 * 9.81 * 0.02 = 0.589 N s. The 50 steps let it settle first.
TEST_F(ContactTest, ImpulseOfARestingBoxIsItsWeightOverOneStep) {
    const ColliderId floor = Floor();
    const BodyId crate = MakeBox({0, 0.5f, 0}, Vector3::one, 3.0f);
    Steps(50);
    bool seen = false;
    for (const ContactReport& r : world.Reports().contacts) {
        if (r.a != floor) continue;
        seen = true;
        EXPECT_EQ(r.phase, Phase::Stay);
        EXPECT_EQ(r.bodyB, crate);
        EXPECT_FALSE(r.bodyA);
        // Seen from the floor, the crate is pushed up: the floor's impulse points down.
        EXPECT_NEAR(r.impulse.y, -3.0f * 9.81f * kStep, 0.05f);
        EXPECT_GE(r.contacts.size(), 3u);
    }
    EXPECT_TRUE(seen);
}

TEST_F(ContactTest, ContinuousDetectionStopsAFastSmallSphereAtAThinWall) {
    world.SetGravity({});
    StaticBox({0.02f, 4, 4}, {5, 0, 0});
    const auto fire = [&](Detection detection) {
        const Ball ball = MakeBall({0, 0, 0}, 0.05f);
        world.SetDetection(ball.body, detection);
        // At 200 m/s the sphere moves 4 m per step, from x = 4 to x = 8, so none of its discrete
        // positions touches a wall that spans 4.99 to 5.01.
        world.SetVelocity(ball.body, {200, 0, 0});
        Steps(10);
        const float x = world.GetPose(ball.body).position.x;
        // Destroying the body alone would leave its collider in the world, where it could get in
        // the way of the next shot.
        world.DestroyCollider(ball.collider);
        world.DestroyBody(ball.body);
        return x;
    };
    EXPECT_GT(fire(Detection::Discrete), 5.0f) << "without it the sphere tunnels: the setup is fast enough";
    EXPECT_LT(fire(Detection::Continuous), 5.0f);
}

TEST_F(ContactTest, BouncinessCombinesBothMaterials) {
    struct Case {
        Combine floorMode;
        float expectedBounce;  // ball bounciness 0.8, floor 0.2, ball mode Average
    };
    // The ball keeps its default mode, the lowest, so the floor's mode decides: (0.8 + 0.2) / 2 =
    // 0.5, the larger 0.8 or the smaller 0.2.
    for (const Case& c : {Case{Combine::Average, 0.5f}, Case{Combine::Maximum, 0.8f}, Case{Combine::Minimum, 0.2f}}) {
        World local;
        ColliderDesc floor;
        floor.shape = Shape::Box({10, 1, 10});
        floor.pose.position = {0, -0.5f, 0};
        floor.material.bounciness = 0.2f;
        floor.material.bounceCombine = c.floorMode;
        local.CreateCollider(floor);
        BodyDesc body;
        body.pose.position = {0, 0.6f, 0};
        const BodyId ball = local.CreateBody(body);
        ColliderDesc sphere;
        sphere.shape = Shape::Sphere(0.25f);
        sphere.material.bounciness = 0.8f;
        local.CreateCollider(sphere, ball);
        local.SetVelocity(ball, {0, -5, 0});
        float before = 0.0f, after = 0.0f;
        // Stops at the first step that ends with the ball moving up; before then holds the
        // downward velocity going into that step. With no bounce both stay 0, the ratio is NaN and
        // the check fails.
        for (int i = 0; i < 30 && after <= 0.0f; ++i) {
            const float v = local.Velocity(ball).y;
            local.Step(kStep);
            if (local.Velocity(ball).y > 0.0f) {
                before = v;
                after = local.Velocity(ball).y;
            }
        }
        EXPECT_NEAR(after / -before, c.expectedBounce, 0.1f) << "floor mode " << static_cast<int>(c.floorMode);
    }
}

TEST_F(ContactTest, CompoundBodyReportsWhichChildTouched) {
    const ColliderId floor = Floor();
    BodyDesc desc;
    desc.pose.position = {0, 1.0f, 0};
    const BodyId cart = world.CreateBody(desc);
    ColliderDesc part;
    part.shape = Shape::Box({1, 0.5f, 1});
    const ColliderId deck = world.CreateCollider(part, cart);
    part.shape = Shape::Sphere(0.25f);
    // The wheel's lowest point is 1 - 0.5 - 0.25 = 0.25 above the floor and the deck's is 1 - 0.25
    // = 0.75, so the wheel lands first.
    part.pose.position = {0, -0.5f, 0};
    const ColliderId wheel = world.CreateCollider(part, cart);
    part.pose.position = {0, 1.0f, 0};
    part.trigger = true;
    const ColliderId sensor = world.CreateCollider(part, cart);
    std::vector<ContactReport> enters;
    for (int i = 0; i < 50 && enters.empty(); ++i) {
        world.Step(kStep);
        for (const ContactReport& r : world.Reports().contacts)
            if (r.phase == Phase::Enter) enters.push_back(r);
    }
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(enters[0].a, floor);
    EXPECT_EQ(enters[0].b, wheel) << "the wheel hangs lowest";
    EXPECT_EQ(enters[0].bodyB, cart);
    EXPECT_TRUE(world.Reports().triggers.empty()) << "a body's own trigger does not see the body";
    (void)deck;
    (void)sensor;
}

TEST_F(ContactTest, DestroyedBodyLeavesItsCollidersAsScenery) {
    world.SetGravity({});
    const Ball ball = MakeBall({2, 3, 0});
    Steps(1);
    world.DestroyBody(ball.body);
    EXPECT_FALSE(world.Exists(ball.body));
    EXPECT_FALSE(world.AttachedBody(ball.collider));
    EXPECT_EQ(world.ColliderWorldPose(ball.collider).position, (Vector3{2, 3, 0}));
    const auto hit = world.Raycast({2, 10, 0}, {0, -1, 0}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, ball.collider);
}

TEST(CombineValuesTest, TheHigherModeOfThePairDecides) {
    struct Case {
        Combine a, b;
        float expected;
    };
    // The mixed pairs fix the ranking Average < Minimum < Multiply < Maximum. Multiply with
    // Minimum gives 0.2 * 0.8 = 0.16 rather than 0.2, so Multiply wins.
    const Case cases[] = {
        {Combine::Average, Combine::Average, 0.5f},
        {Combine::Average, Combine::Minimum, 0.2f},
        {Combine::Multiply, Combine::Minimum, 0.16f},
        {Combine::Maximum, Combine::Multiply, 0.8f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CombineValues(0.2f, c.a, 0.8f, c.b), c.expected);
        EXPECT_FLOAT_EQ(CombineValues(0.8f, c.b, 0.2f, c.a), c.expected) << "order of the sides does not matter";
    }
}

} // namespace
} // namespace platform::physics::testing

namespace platform::physics::testing {
namespace {

// Shapes change under a body lying on the floor; after each change the body settles again on
// what it has left, and no report names a collider that is gone.
TEST_F(ContactTest, CollidersChangingOnALyingBodyKeepItsContactsRight) {
    Floor();
    BodyDesc desc;
    desc.pose.position = {0, 0.5f, 0};
    const BodyId slab = world.CreateBody(desc);
    ColliderDesc part;
    part.shape = Shape::Box({1, 1, 1});
    part.pose.position = {-1, 0, 0};
    const ColliderId left = world.CreateCollider(part, slab);
    part.pose.position = {1, 0, 0};
    const ColliderId right = world.CreateCollider(part, slab);
    // Steps for 1.2 s and checks each report on the way. A failing ASSERT leaves only this lambda,
    // so the test itself goes on.
    const auto settle = [&] {
        for (int i = 0; i < 60; ++i) {
            world.Step(kStep);
            for (const ContactReport& r : world.Reports().contacts) {
                ASSERT_TRUE(world.Exists(r.a) && world.Exists(r.b));
            }
        }
    };
    settle();
    // The centre of mass is in the body's own frame: equal boxes at x = -1 and x = 1 balance at 0
    // although the slab lies at y = 0.5.
    EXPECT_TRUE(Approximately(world.CenterOfMass(slab), {0, 0, 0}, 1e-4f));

    world.SetScale(right, {1, 2, 1});  // the right block grows: the body tips towards it
    settle();
    EXPECT_GT(world.CenterOfMass(slab).x, 0.1f);

    world.SetEnabled(left, false);
    settle();
    EXPECT_TRUE(Approximately(world.CenterOfMass(slab), {1, 0, 0}, 1e-3f)) << "only the right block counts";

    world.SetShape(right, Shape::Sphere(0.5f));
    // Made a trigger while still disabled, the left block is never solid again.
    world.SetTrigger(left, true);
    world.SetEnabled(left, true);
    settle();
    EXPECT_NEAR(world.ColliderWorldPose(right).position.y, 1.0f, 0.05f)
        << "resting on the sphere, whose radius the scale doubled";

    world.DestroyCollider(right);
    settle();
    EXPECT_LT(world.GetPose(slab).position.y, -1.0f) << "nothing solid left: it falls through the floor";
}

} // namespace
} // namespace platform::physics::testing
