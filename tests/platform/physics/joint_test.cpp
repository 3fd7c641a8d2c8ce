/*
 * Builds jointed bodies in a World, steps them and compares the motion with theory, with limits or
 * with the place where the joint was made. Bodies are placed first and joined after, because the
 * poses at creation fix the zero of a hinge's angle, the rest length of a spring and the connected
 * anchor. A joint with no connected body holds to the world. Pendulum supplies the hanging bob for
 * several hinge tests, and AnglesOf turns a limb's rotation into the angles that the load test
 * holds against their limits.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/log/capture.h"
#include "physics_fixture.h"

namespace platform::physics::testing {
namespace {

using JointTest = PhysicsTest;

// A sphere hung 1 m below a world pivot at the origin, swung out by startDegrees about z.
Ball Pendulum(World& world, float startDegrees, float radius = 0.1f) {
    const Quaternion tilt = Quaternion::AngleAxis(startDegrees, Vector3::forward);
    BodyDesc desc;
    desc.name = "bob";
    // Position and rotation use the same tilt, so the local point {0, 1, 0}, which the hinges use
    // as anchor, falls on the origin at any start angle. At 60 degrees the bob starts at (0.866,
    // -0.5).
    desc.pose = {tilt * Vector3{0, -1, 0}, tilt};
    desc.angularDrag = 0.0f;
    Ball bob;
    bob.body = world.CreateBody(desc);
    ColliderDesc sphere;
    sphere.shape = Shape::Sphere(radius);
    bob.collider = world.CreateCollider(sphere, bob.body);
    return bob;
}

TEST_F(JointTest, HingePendulumSwingsWithThePeriodOfTheory) {
    const float amplitude = 5.0f;
    const Ball bob = Pendulum(world, amplitude);
    HingeDesc hinge;
    hinge.body = bob.body;
    hinge.anchor = {0, 1, 0};
    hinge.axis = Vector3::forward;
    world.CreateHinge(hinge);

    // Times of upward zero crossings of x, interpolated inside the step.
    std::vector<double> crossings;
    float previous = world.GetPose(bob.body).position.x;
    // The 14 s hold nearly seven periods of about 2.01 s. The bob starts at its positive peak, so
    // the first upward crossing comes after three quarters of a period.
    for (int step = 1; step <= 700; ++step) {
        world.Step(kStep);
        const float x = world.GetPose(bob.body).position.x;
        // previous is negative and x is not, so the divisor cannot be zero. From -0.01 to 0.03 the
        // fraction is 0.25, a quarter of the way through the step that began at step - 1.
        if (previous < 0.0f && x >= 0.0f) crossings.push_back((step - 1 + previous / (previous - x)) * kStep);
        previous = x;
    }
    ASSERT_GE(crossings.size(), 5u);
    const double measured = (crossings.back() - crossings.front()) / static_cast<double>(crossings.size() - 1);
    // Physical pendulum: a solid sphere 1 m from the pivot, with the finite-amplitude correction.
    const double r = 0.1, length = 1.0, g = 9.81;
    // Per kilogram, as the mass cancels: 0.4 * 0.01 + 1 = 1.004. At 5 degrees the amplitude term
    // below adds only 0.05 percent.
    const double inertia = 0.4 * r * r + length * length;
    const double theta = amplitude * std::numbers::pi / 180.0;
    const double theory = 2.0 * std::numbers::pi * std::sqrt(inertia / (g * length)) * (1.0 + theta * theta / 16.0);
    EXPECT_NEAR(measured / theory, 1.0, 0.02) << "measured " << measured << " s, theory " << theory << " s";
    EXPECT_NEAR(Distance(world.GetPose(bob.body).position, {}), 1.0f, 0.01f) << "the bob stays on its circle";
}

TEST_F(JointTest, JointBreaksUnderLoadAndSaysSo) {
    BodyDesc desc;
    desc.name = "sign";
    desc.pose.position = {0, -1, 0};
    const BodyId sign = world.CreateBody(desc);
    ColliderDesc box;
    box.shape = Shape::Box({0.5f, 0.5f, 0.5f});
    world.CreateCollider(box, sign);
    FixedDesc hook;
    hook.body = sign;
    hook.anchor = {0, 1, 0};
    hook.breakForce = 15.0f;  // holds 1 kg, not 3
    hook.user = 77;
    const JointId joint = world.CreateFixed(hook);

    for (int i = 0; i < 50; ++i) {
        world.Step(kStep);
        ASSERT_TRUE(world.Reports().jointBreaks.empty()) << "broke at step " << i << " while holding 9.8 N";
    }
    EXPECT_NEAR(world.GetPose(sign).position.y, -1.0f, 0.01f);

    // Now the load is 3 * 9.81 = 29.43 N, nearly twice the break force, so the joint must give way
    // within a few steps.
    world.SetMass(sign, 3.0f);
    std::vector<JointBreakReport> breaks;
    for (int i = 0; i < 5 && breaks.empty(); ++i) {
        world.Step(kStep);
        breaks = world.Reports().jointBreaks;
    }
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0].joint, joint);
    EXPECT_EQ(breaks[0].user, 77u);
    EXPECT_GT(breaks[0].force, 15.0f);
    EXPECT_TRUE(world.IsBroken(joint));
    Steps(20);
    EXPECT_LT(world.GetPose(sign).position.y, -1.5f) << "nothing holds it any more";
    EXPECT_TRUE(world.Reports().jointBreaks.empty()) << "a joint breaks once";
    world.DestroyJoint(joint);
    EXPECT_FALSE(world.Exists(joint));
}

TEST_F(JointTest, KinematicBodyDragsItsJointedPartner) {
    world.SetGravity({});
    BodyDesc arm;
    arm.kinematic = true;
    const BodyId driver = world.CreateBody(arm);
    const BodyId load = MakeBox({0, -1, 0}, {0.2f, 0.2f, 0.2f});
    FixedDesc weld;
    weld.body = load;
    weld.connected = driver;
    world.CreateFixed(weld);
    for (int i = 1; i <= 50; ++i) {
        // Moving 0.02 m per 0.02 s step is 1 m/s, and 50 such moves end at x = 1. The pose is set
        // before each step so that the step sees the move.
        world.SetPose(driver, {{0.02f * i, 0, 0}, {}});
        world.Step(kStep);
    }
    EXPECT_NEAR(world.Velocity(driver).x, 1.0f, 1e-3f) << "the move implies a velocity";
    EXPECT_NEAR(world.GetPose(load).position.x, 1.0f, 0.02f);
    EXPECT_NEAR(world.GetPose(load).position.y, -1.0f, 0.02f);
}

TEST_F(JointTest, ConnectedAnchorIsWorkedOutFromTheCurrentPoses) {
    const BodyId a = MakeBox({0, 0, 0});
    const BodyId b = MakeBox({3, 0, 0});
    // b is turned so that its own frame differs from the world's: the expected anchor {1.5, 0, 0}
    // is a world position, and in b's frame its x would be 0.
    world.SetPose(b, {{3, 0, 0}, Quaternion::AngleAxis(90, Vector3::up)});
    HingeDesc hinge;
    hinge.body = a;
    hinge.connected = b;
    hinge.anchor = {1.5f, 0, 0};
    const JointId joint = world.CreateHinge(hinge);
    EXPECT_TRUE(Approximately(world.ConnectedAnchor(joint), {1.5f, 0, 0}, 1e-5f));

    // Reconnected after things moved: the anchor follows the current poses.
    world.SetPose(a, {{0, 2, 0}, {}});
    world.SetConnectedBody(joint, {});
    EXPECT_TRUE(Approximately(world.ConnectedAnchor(joint), {1.5f, 2, 0}, 1e-5f));
    world.SetConnectedBody(joint, b);
    EXPECT_TRUE(Approximately(world.ConnectedAnchor(joint), {1.5f, 2, 0}, 1e-5f));
    world.SetGravity({});
    Steps(20);
    EXPECT_NEAR(Distance(world.GetPose(a).position, world.GetPose(b).position), Distance({0, 2, 0}, {3, 0, 0}), 0.01f)
        << "held where it was reconnected";
}

TEST_F(JointTest, HingeLimitsStopTheSwing) {
    const Ball bob = Pendulum(world, 60.0f);
    HingeDesc hinge;
    hinge.body = bob.body;
    hinge.anchor = {0, 1, 0};
    hinge.axis = Vector3::forward;
    hinge.useLimits = true;
    // The angle counts from the pose at creation, not from the vertical. The bob starts 60 degrees
    // out, swings back and is stopped after 20, still about 40 from hanging straight.
    hinge.limits = {-20.0f, 20.0f};
    const JointId joint = world.CreateHinge(hinge);
    float widest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        world.Step(kStep);
        widest = std::max(widest, std::fabs(world.HingeAngle(joint)));
    }
    EXPECT_GT(widest, 10.0f);
    EXPECT_LT(widest, 23.0f);
}

TEST_F(JointTest, HingeSpringAndMotorDriveTheAngle) {
    world.SetGravity({});
    const BodyId wheel = MakeBox({0, 0, 0});
    HingeDesc hinge;
    hinge.body = wheel;
    hinge.axis = Vector3::forward;
    const JointId joint = world.CreateHinge(hinge);

    world.SetHingeSpring(joint, true, {20.0f, 2.0f, 30.0f});
    Steps(250);
    EXPECT_NEAR(world.HingeAngle(joint), 30.0f, 1.0f) << "the spring settles at its target";

    // The spring has to be off first, or it would pull against the motor towards 30 degrees.
    world.SetHingeSpring(joint, false, {});
    world.SetHingeMotor(joint, true, {90.0f, 100.0f});
    Steps(25);
    EXPECT_NEAR(world.AngularVelocity(wheel).z * 57.29578f, 90.0f, 2.0f) << "the motor holds its speed";
    world.SetHingeMotor(joint, false, {});
}

TEST_F(JointTest, JointsSurviveKinematicSwitches) {
    const Ball bob = Pendulum(world, 30.0f);
    HingeDesc hinge;
    hinge.body = bob.body;
    hinge.anchor = {0, 1, 0};
    hinge.axis = Vector3::forward;
    world.CreateHinge(hinge);
    // While kinematic the bob must stay put in spite of gravity; switched back, it must start with
    // no speed and swing on the same hinge.
    world.SetKinematic(bob.body, true);
    const Pose held = world.GetPose(bob.body);
    Steps(10);
    EXPECT_TRUE(Approximately(world.GetPose(bob.body).position, held.position, 1e-6f));
    world.SetKinematic(bob.body, false);
    EXPECT_EQ(world.Velocity(bob.body), Vector3{}) << "starts from rest";
    Steps(200);
    EXPECT_NEAR(Distance(world.GetPose(bob.body).position, {}), 1.0f, 0.01f) << "still on the hinge";
}

TEST_F(JointTest, ConfigurableChainKeepsItsLinksTogetherWithTwistLocked) {
    // Three capsules hanging from the world, pushed sideways; the joints hold the ends together
    // and keep the links from spinning about their own length.
    std::vector<BodyId> links;
    BodyId previous{};
    for (int i = 0; i < 3; ++i) {
        BodyDesc desc;
        // Each link is 0.6 long, so its top end meets the bottom of the one above: at y = 0, -0.6
        // and -1.2. The first has no connected body and hangs from the world.
        desc.pose.position = {0, -0.3f - 0.6f * i, 0};
        const BodyId link = world.CreateBody(desc);
        ColliderDesc capsule;
        capsule.shape = Shape::Capsule(0.1f, 0.6f);
        world.CreateCollider(capsule, link);
        ConfigurableDesc joint;
        joint.body = link;
        joint.connected = previous;
        joint.anchor = {0, 0.3f, 0};
        joint.axis = Vector3::up;
        joint.angularXMotion = Motion::Locked;
        joint.angularYMotion = Motion::Limited;
        joint.swing1Limit = 60;
        joint.angularZMotion = Motion::Limited;
        joint.swing2Limit = 60;
        world.CreateConfigurable(joint);
        links.push_back(link);
        previous = link;
    }
    world.SetVelocity(links.back(), {3, 0, 2});
    world.SetAngularVelocity(links.back(), {0, 5, 0});
    Steps(100);
    const auto end = [&](BodyId link, float y) { return world.GetPose(link).rotation * Vector3{0, y, 0} + world.GetPose(link).position; };
    EXPECT_LT(Distance(end(links[0], 0.3f), {}), 0.02f);
    for (int i = 1; i < 3; ++i) EXPECT_LT(Distance(end(links[i], 0.3f), end(links[i - 1], -0.3f)), 0.02f) << i;
    // Free twists would have let the bottom link keep its spin about the vertical.
    EXPECT_LT(std::fabs(world.AngularVelocity(links.back()).y), 1.0f);
}

// A limb hanging from a heavy kinematic parent, as a ragdoll's shin hangs from its thigh, pushed
// hard for a second: each limited angle stays within a few degrees of its limit. Bullet's
// default limit stiffness let these reach 30 to 50 degrees against 20.
struct LoadCase {
    const char* name;
    Vector3 push;   // force at the bottom end of the limb (N)
    Vector3 twist;  // torque about the limb (N m)
    float limit;    // degrees, for the twist and both swings
};

// The limb's angles in the joint's frame (twist about up, swings about forward and right).
struct LimbAngles {
    float twist, swingForward, swingRight;
};

// Works on the world rotation, which serves as the joint's because the parent is never turned.
// Twist is twice the half angle held in y and w; the swings come from how far the limb's up axis
// leans towards x and z. Signs are dropped because the limits are symmetric. A turn of 20 degrees
// about forward gives up = (-0.342, 0.940, 0), so swingForward is 20 and swingRight is 0.
LimbAngles AnglesOf(Quaternion q) {
    const Vector3 up = q * Vector3::up;
    constexpr float kDeg = 57.29578f;
    return {2.0f * std::atan2(std::fabs(q.y), std::fabs(q.w)) * kDeg, std::atan2(std::fabs(up.x), up.y) * kDeg,
            std::atan2(std::fabs(up.z), up.y) * kDeg};
}

TEST_F(JointTest, ConfigurableAngularLimitsHoldUnderLoad) {
    const LoadCase cases[] = {
        {"swing about forward", {60, 0, 0}, {}, 20.0f},
        {"swing about right", {0, 0, 60}, {}, 20.0f},
        {"both swings at once", {45, 0, 45}, {}, 20.0f},
        {"wide swing", {80, 0, 0}, {}, 45.0f},
        {"twist", {}, {0, 0.5f, 0}, 20.0f},
    };
    for (const LoadCase& c : cases) {
        World local;
        BodyDesc thigh;
        thigh.pose.position = {0, 1, 0};
        thigh.mass = 10.0f;
        thigh.kinematic = true;
        const BodyId parent = local.CreateBody(thigh);
        BodyDesc shin;
        shin.pose.position = {0, 0.5f, 0};
        shin.angularDrag = 0.0f;
        const BodyId limb = local.CreateBody(shin);
        ColliderDesc capsule;
        capsule.shape = Shape::Capsule(0.06f, 0.45f);
        local.CreateCollider(capsule, limb);
        ConfigurableDesc joint;
        joint.body = limb;
        joint.connected = parent;
        joint.anchor = {0, 0.25f, 0};
        joint.axis = Vector3::up;
        joint.secondaryAxis = Vector3::forward;
        joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = Motion::Limited;
        joint.twist = {-c.limit, c.limit};
        joint.swing1Limit = c.limit;
        joint.swing2Limit = c.limit;
        local.CreateConfigurable(joint);

        LimbAngles widest{};
        for (int i = 0; i < 50; ++i) {
            const Pose pose = local.GetPose(limb);
            // The bottom end is 0.5 m from the joint, so 60 N turns the limb with 30 N m at first.
            // The point is worked out anew for each step as the limb swings; zero loads are
            // skipped.
            if (c.push != Vector3{}) local.AddForceAtPosition(limb, c.push, pose.position + pose.rotation * Vector3{0, -0.25f, 0});
            if (c.twist != Vector3{}) local.AddTorque(limb, c.twist);
            local.Step(kStep);
            const LimbAngles now = AnglesOf(local.GetPose(limb).rotation);
            widest = {std::max(widest.twist, now.twist), std::max(widest.swingForward, now.swingForward),
                      std::max(widest.swingRight, now.swingRight)};
        }
        // At least one angle must come within 3 degrees of the limit, or the load would prove
        // nothing; then each must stay less than 3 past it.
        const float reached = std::max({widest.twist, widest.swingForward, widest.swingRight});
        EXPECT_GT(reached, c.limit - 3.0f) << c.name << ": pushed up to the limit";
        for (float angle : {widest.twist, widest.swingForward, widest.swingRight}) EXPECT_LT(angle, c.limit + 3.0f) << c.name;
    }
}

TEST_F(JointTest, SpringPullsBackTowardsItsRestLength) {
    world.SetGravity({});
    const BodyId anchorBody = MakeBox({0, 0, 0});
    world.SetKinematic(anchorBody, true);
    const BodyId load = MakeBox({2, 0, 0}, {0.2f, 0.2f, 0.2f});
    SpringDesc spring;
    spring.body = load;
    spring.connected = anchorBody;
    spring.spring = 50.0f;
    spring.damper = 5.0f;
    world.CreateSpring(spring);
    world.SetVelocity(load, {3, 0, 0});
    // No rest length is given: the 2 m between the bodies at creation serves as one. With 1 kg,
    // spring 50 and damper 5, an ideal swing fades at 2.5 per second and is all but gone after 6
    // s.
    Steps(300);
    EXPECT_NEAR(world.GetPose(load).position.x, 2.0f, 0.05f);
    EXPECT_NEAR(world.Velocity(load).x, 0.0f, 0.05f);
}

TEST_F(JointTest, JointToItsOwnBodyWarnsAndHoldsToTheWorld) {
    const Ball bob = Pendulum(world, 0.0f);
    console::LogCapture log;
    HingeDesc hinge;
    hinge.name = "Lamp (HingeJoint)";
    hinge.body = bob.body;
    hinge.connected = bob.body;
    hinge.anchor = {0, 1, 0};
    const JointId joint = world.CreateHinge(hinge);
    ASSERT_EQ(log.Messages(LogKind::Warning).size(), 1u);
    EXPECT_NE(log.Messages(LogKind::Warning)[0].find("Lamp (HingeJoint)"), std::string::npos);
    EXPECT_TRUE(world.Exists(joint));
    // Left free, the bob would fall almost 5 m in this second, so staying at -1 shows that the
    // joint holds it to the world.
    Steps(50);
    EXPECT_NEAR(world.GetPose(bob.body).position.y, -1.0f, 0.01f);
}

} // namespace
} // namespace platform::physics::testing
