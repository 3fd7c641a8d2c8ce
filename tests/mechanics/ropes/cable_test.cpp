// The cable: where a core hangs on either side, and the drawn line that follows it.
#include <gtest/gtest.h>

#include "mechanics/ropes/cable.h"
#include "mechanics/ropes/ropes_types.h"
#include "platform/physics/components/physics_types.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"

namespace Corvane {
namespace {

using platform::Vector3;

class CableTest : public ::testing::Test {
protected:
    static bool Register() {
        platform::RegisterPhysicsTypes();
        platform::RegisterRenderComponentTypes();
        RegisterRopesTypes();
        return true;
    }

    bool registered_ = Register();
    platform::World world{true};
    platform::Scene& scene = world.Scenes().CreateScene("Level");
    platform::SceneObject& rig = scene.CreateObject("Rig");
    platform::SceneObject& object = rig.CreateChild("Cable");
    platform::LineRenderer& line = object.Add<platform::LineRenderer>();
    Cable& cable = object.Add<Cable>();
};

// The local position counts as a point of the cable's own space, so an offset cable hangs its
// core one offset further out; authored catapults keep their cable at the rig's origin.
TEST_F(CableTest, JointPositionOnEitherSide) {
    struct Case {
        Vector3 local;
        int course;
        Vector3 expected;
    };
    rig.GetTransform().SetPosition({10, 5, 0});
    for (const Case& c : {Case{{0, 0, 0}, 1, {13.5f, 5, 0}}, Case{{0, 0, 0}, -1, {6.5f, 5, 0}},
                          Case{{1, 0, 0}, 1, {15.5f, 5, 0}}, Case{{1, 0, 0}, -1, {8.5f, 5, 0}}}) {
        object.GetTransform().SetLocalPosition(c.local);
        cable.SetCourse(c.course);
        const Vector3 got = cable.GetJointPosition();
        EXPECT_NEAR((got - c.expected).Magnitude(), 0.0f, 1e-5f) << c.local.x << " course " << c.course;
    }
    EXPECT_EQ(cable.GetLenght(), 3.5f);
}

TEST_F(CableTest, LineIsHiddenUntilActivatedThenFollowsTheCore) {
    cable.Initialize(nullptr);
    EXPECT_FALSE(line.Enabled());

    auto& core = scene.CreateObject("Core").GetTransform();
    core.SetPosition({3.5f, 0, 0});
    cable.SetCore(&core);
    cable.SetActivate();
    ASSERT_TRUE(line.Enabled());
    ASSERT_EQ(line.PointCount(), 2);
    EXPECT_EQ(line.Point(0), object.GetTransform().Position());
    EXPECT_EQ(line.Point(1), (Vector3{3.5f, 0, 0}));

    core.SetPosition({1, -3, 0});
    world.RunFrame();
    EXPECT_EQ(line.Point(1), (Vector3{1, -3, 0}));

    cable.SetDeacive();
    EXPECT_FALSE(line.Enabled());
    core.SetPosition({0, -3.5f, 0});
    world.RunFrame();
    EXPECT_EQ(line.Point(1), (Vector3{1, -3, 0})) << "no longer followed";
}

} // namespace
} // namespace Corvane
