// Joints as components: a hinge pendulum keeps time, a joint that breaks is reported and
// removed, joints made and removed at run time, and a kinematic body dragging its partner.
#include <cmath>
#include <numbers>

#include "platform/log/capture.h"
#include "platform/physics/components/physics_scene_fixture.h"

namespace platform::testing {
namespace {

using JointComponentTest = PhysicsSceneTest;

TEST_F(JointComponentTest, HingePendulumPeriodMatchesTheory) {
    constexpr float length = 1.0f;
    constexpr float radius = 0.05f;
    constexpr float start = 5.0f * std::numbers::pi_v<float> / 180.0f;
    RigidBody& bob = Ball("Bob", {length * std::sin(start), -length * std::cos(start), 0.0f}, radius);
    bob.SetAngularDrag(0.0f);
    auto& hinge = bob.Object().Add<HingeJoint>();
    hinge.axis = Vector3::forward;
    hinge.anchor = Vector3{} - bob.GetTransform().Position();  // the pivot at the origin

    // Times the bob crosses the bottom moving towards -x, from the frames either side.
    std::vector<double> crossings;
    float previous = bob.GetTransform().Position().x;
    for (int frame = 1; frame <= 60 * 9; ++frame) {
        world.RunFrame();
        const float x = bob.GetTransform().Position().x;
        if (previous > 0.0f && x <= 0.0f) crossings.push_back((frame - x / (x - previous)) / 60.0);
        previous = x;
    }
    ASSERT_GE(crossings.size(), 3u);
    const double measured = (crossings.back() - crossings.front()) / double(crossings.size() - 1);
    const double inertia = 0.4 * radius * radius + length * length;  // per unit mass, about the pivot
    const double theory = 2.0 * std::numbers::pi * std::sqrt(inertia / (9.81 * length));
    EXPECT_NEAR(measured, theory, 0.02 * theory);
}

TEST_F(JointComponentTest, ABrokenJointIsReportedOnItsObjectThenRemoved) {
    RigidBody& weight = Crate("Weight", {0.0f, 0.0f, 0.0f});
    auto& joint = weight.Object().Add<FixedJoint>();
    joint.breakForce = 5.0f;  // less than the weight's 9.81 N
    Ear& ear = weight.Object().Add<Ear>();

    Run(0.5f);

    EXPECT_EQ(Count("Weight: broken"), 1);
    EXPECT_GT(ear.brokenForce, 5.0f);
    EXPECT_EQ(weight.Object().Get<Joint>(), nullptr);
    EXPECT_LT(weight.GetTransform().Position().y, -0.5f) << "free to fall once broken";
}

TEST_F(JointComponentTest, JointsMadeAndRemovedAtRunTime) {
    RigidBody& anchor = Crate("Anchor", {0.0f, 0.0f, 0.0f});
    anchor.SetKinematic(true);
    RigidBody& load = Crate("Load", {0.0f, -2.0f, 0.0f});
    Run(0.1f);
    auto& joint = load.Object().Add<HingeJoint>();
    joint.axis = Vector3::forward;
    joint.SetConnectedBody(&anchor);
    const float heldAt = load.GetTransform().Position().y;

    Run(1.0f);
    EXPECT_NEAR(load.GetTransform().Position().y, heldAt, 0.05f) << "held by the new joint";
    ASSERT_TRUE(joint.JointId());

    // A kinematic body moved through its transform drags what hangs from it.
    anchor.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    Run(1.5f);
    EXPECT_NEAR(load.GetTransform().Position().x, 2.0f, 0.3f);

    joint.Destroy();
    Run(0.5f);
    EXPECT_LT(load.GetTransform().Position().y, heldAt - 0.5f) << "falls once the joint is gone";
    EXPECT_TRUE(load.Object().GetAll<Joint>().empty());
}

TEST_F(JointComponentTest, AJointWithoutABodyWarnsOnceNamingItsObjectAndWaitsForOne) {
    console::LogCapture log;
    SceneObject& lamp = Make("Lamp", {});
    lamp.Add<BoxCollider>();
    auto& joint = lamp.Add<FixedJoint>();
    Run(0.5f);
    ASSERT_EQ(log.Messages(LogKind::Warning).size(), 1u);
    EXPECT_NE(log.Lines().front().context.find("Lamp"), std::string::npos);
    EXPECT_FALSE(joint.JointId());

    lamp.Add<RigidBody>();
    Run(0.5f);
    EXPECT_TRUE(joint.JointId());
    EXPECT_NEAR(lamp.GetTransform().Position().y, 0.0f, 0.01f) << "held in place by the joint";
}

TEST_F(JointComponentTest, JointsAreFoundThroughTheirCommonBase) {
    RigidBody& body = Crate("Body", {});
    body.Object().Add<HingeJoint>();
    body.Object().Add<SpringJoint>();
    body.Object().Add<ConfigurableJoint>();
    EXPECT_EQ(body.Object().GetAll<Joint>().size(), 3u);
}

} // namespace
} // namespace platform::testing
