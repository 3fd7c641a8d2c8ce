/*
 * Drives a physics world step by step and checks which trigger reports come out of it. A test
 * places colliders, steps the world, then reads the phases for one trigger and one collider, or
 * the raw report list. A ball that passes through gives enter, stay and exit, while a pair that
 * ends by disabling, removal or destruction simply goes silent. The reports describe the latest
 * step, so they are read before the next one.
 */
#include "physics_fixture.h"

namespace platform::physics::testing {
namespace {

using TriggerTest = PhysicsTest;

TEST_F(TriggerTest, FallingBallEntersStaysAndExits) {
    Floor();
    const ColliderId zone = Trigger({2, 1, 2}, {0, 1.5f, 0});
    const Ball ball = MakeBall({0, 4, 0});
    std::vector<Phase> phases;
    for (int i = 0; i < 150; ++i) {
        world.Step(kStep);
        for (Phase p : TriggerPhases(zone, ball.collider)) phases.push_back(p);
    }
    // One enter, at least one stay and one exit. The assert also guards front() and back(), which
    // need a non-empty vector.
    ASSERT_GE(phases.size(), 3u);
    EXPECT_EQ(phases.front(), Phase::Enter);
    EXPECT_EQ(phases.back(), Phase::Exit);
    // Skips the first and last entries. Writing i + 1 < size() avoids size() - 1, which would wrap
    // around on an empty vector.
    for (std::size_t i = 1; i + 1 < phases.size(); ++i) EXPECT_EQ(phases[i], Phase::Stay);
    // Triggers do not push: the ball fell through to the floor.
    EXPECT_NEAR(world.GetPose(ball.body).position.y, 0.25f, 0.02f);
}

TEST_F(TriggerTest, ReEnabledTriggerReportsTheSleepingBallInsideWithinOneStep) {
    Floor();
    const Ball ball = MakeBall({0, 0.25f, 0});
    const ColliderId zone = Trigger({2, 2, 2}, {0, 0.5f, 0}, /*enabled=*/false);
    Steps(10);
    world.Sleep(ball.body);
    Steps(2);
    // The checks below only mean something while the ball is asleep, so this one is an assert.
    ASSERT_TRUE(world.IsSleeping(ball.body));
    EXPECT_TRUE(TriggerPhases(zone, ball.collider).empty());

    world.SetEnabled(zone, true);
    Steps(1);
    // Comparing the whole vector also rules out a second phase in the same step.
    EXPECT_EQ(TriggerPhases(zone, ball.collider), std::vector<Phase>{Phase::Enter});
    Steps(1);
    EXPECT_EQ(TriggerPhases(zone, ball.collider), std::vector<Phase>{Phase::Stay});
    EXPECT_TRUE(world.IsSleeping(ball.body)) << "a trigger does not wake what is inside";

    // Switched off and on again: a fresh enter, no exit in between.
    world.SetEnabled(zone, false);
    // The pair is dropped in this step, so the next overlap counts as new and gives Enter, not
    // Stay.
    Steps(1);
    EXPECT_TRUE(TriggerPhases(zone, ball.collider).empty());
    world.SetEnabled(zone, true);
    Steps(1);
    EXPECT_EQ(TriggerPhases(zone, ball.collider), std::vector<Phase>{Phase::Enter});
}

TEST_F(TriggerTest, LeavingByDisableOrRemovalSendsNoExit) {
    struct Case {
        const char* how;
        void (*leave)(World&, const Ball&);
    };
    const Case cases[] = {
        {"collider disabled", [](World& w, const Ball& b) { w.SetEnabled(b.collider, false); }},
        {"body taken out", [](World& w, const Ball& b) { w.SetBodyActive(b.body, false); }},
        {"collider destroyed", [](World& w, const Ball& b) { w.DestroyCollider(b.collider); }},
    };
    for (const Case& c : cases) {
        // A world per case, so nothing carries over. Zone and ball both sit at the default
        // position without gravity and overlap from the first step.
        World local;
        ColliderDesc zone;
        zone.shape = Shape::Box({2, 2, 2});
        zone.trigger = true;
        const ColliderId trigger = local.CreateCollider(zone);
        BodyDesc body;
        body.useGravity = false;
        Ball ball;
        ball.body = local.CreateBody(body);
        ColliderDesc sphere;
        sphere.shape = Shape::Sphere(0.25f);
        ball.collider = local.CreateCollider(sphere, ball.body);
        local.Step(kStep);
        // Proves the pair existed; otherwise the empty list below would pass for the wrong reason.
        ASSERT_EQ(local.Reports().triggers.size(), 1u) << c.how;
        c.leave(local, ball);
        local.Step(kStep);
        EXPECT_TRUE(local.Reports().triggers.empty()) << c.how;
        (void)trigger;
    }
}

TEST_F(TriggerTest, PairsNeedABody) {
    const ColliderId zone = Trigger({4, 4, 4}, {});
    StaticBox({1, 1, 1}, {});  // scenery inside the trigger: no report
    BodyDesc desc;
    desc.kinematic = true;
    desc.pose.position = {0.5f, 0, 0};
    const BodyId platform = world.CreateBody(desc);
    ColliderDesc box;
    box.shape = Shape::Box(Vector3::one);
    const ColliderId moving = world.CreateCollider(box, platform);
    Steps(1);
    ASSERT_EQ(world.Reports().triggers.size(), 1u) << "a kinematic body counts";
    EXPECT_EQ(world.Reports().triggers[0].trigger, zone);
    EXPECT_EQ(world.Reports().triggers[0].other, moving);
    EXPECT_EQ(world.Reports().triggers[0].otherBody, platform);
}

TEST_F(TriggerTest, TriggerOnAMovingBodyFollowsIt) {
    world.SetGravity({});
    // The target has no body. The carrier on the trigger's side supplies the one a pair needs.
    const ColliderId target = StaticBox({1, 1, 1}, {5, 0, 0});
    BodyDesc desc;
    const BodyId carrier = world.CreateBody(desc);
    ColliderDesc sensor;
    sensor.shape = Shape::Sphere(0.5f);
    sensor.trigger = true;
    const ColliderId attached = world.CreateCollider(sensor, carrier);
    world.SetVelocity(carrier, {5, 0, 0});
    bool entered = false;
    // Ends at the first report; the limit of 60 steps stops a sensor that never arrives.
    for (int i = 0; i < 60 && !entered; ++i) {
        world.Step(kStep);
        entered = !TriggerPhases(attached, target).empty();
    }
    EXPECT_TRUE(entered);
    EXPECT_NEAR(world.ColliderWorldPose(attached).position.x, world.GetPose(carrier).position.x, 1e-5f);
}

} // namespace
} // namespace platform::physics::testing
