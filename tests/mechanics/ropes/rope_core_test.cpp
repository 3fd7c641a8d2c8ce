// A core hung on a cable when its level is created: it swings at once and Break cuts it loose.
#include <gtest/gtest.h>

#include <memory>

#include "level/cores/base_core.h"
#include "mechanics/ropes/cable.h"
#include "mechanics/ropes/rope_core.h"
#include "platform/data/resources.h"
#include "platform/physics/components/colliders.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/world.h"
#include "game/game_types.h"
#include "support/shipped_assets.h"

namespace Corvane {
namespace {

using platform::Vector3;
using Mode = RopeCore::СatapultMode;

// Fixture with a hand-built rig: a kinematic axis, a rope object carrying the cable, and a
// RopeCore on the root that refers to both.
class RopeCoreTest : public ::testing::Test {
protected:
    RopeCoreTest() {
        RegisterGameTypes();
        // Built whole, then added, as a loaded level arrives.
        auto root = platform::SceneObject::CreateDetached("RopeCore");
        root->GetTransform().SetPosition({0, 6, 0});
        platform::SceneObject& axis = root->CreateChild("Axis");
        axis.Add<platform::SphereCollider>().radius = 0.1f;
        // Kinematic, so the axis stays put while the core pulls on it.
        axis.Add<platform::RigidBody>().isKinematic = true;
        platform::SceneObject& rope = root->CreateChild("Rope");
        rope.Add<platform::LineRenderer>();
        // This length sets both the starting place of the core and the radius of its swing in the
        // test.
        rope.Add<Cable>().Lenght = 2.0f;
        auto& ropeCore = root->Add<RopeCore>();
        ropeCore.Rope = &rope;
        ropeCore.Axis = &axis.GetTransform();
        ropeCore.CoreItem.corePrefab = {resources.Load<platform::Prefab>("prefabs/cores/CoreFire"), "prefabs/cores/CoreFire"};
        subject = &ropeCore;
        // Adding the finished tree is what brings the core to life: the test finds it hung and
        // swinging before running a frame, so the references above must be set by now.
        scene.AddRoot(std::move(root));
    }

    platform::Resources resources{test_support::ShippedAssets()};
    platform::World world{true};
    platform::Scene& scene = world.Scenes().CreateScene("Level");
    RopeCore* subject = nullptr;
};

TEST_F(RopeCoreTest, SwingsFromCreationAndBreakCutsItLoose) {
    EXPECT_EQ(subject->CatapultMode, Mode::swing);
    EXPECT_TRUE(subject->IsActive);
    BaseCore& core = platform::Must(subject->Core());
    EXPECT_EQ(core.Object().Parent(), &subject->Object());
    // The rig stands at (0, 6, 0) and the cable is 2 m long, so the core starts level with the
    // axis at x = 2.
    EXPECT_EQ(core.GetTransform().Position(), (Vector3{2, 6, 0})) << "on the + side of the cable";

    // A third of a second: the core must have dropped by over 0.5 m while still keeping its 2 m
    // from the axis.
    world.RunFrames(20);
    EXPECT_LT(core.GetTransform().Position().y, 5.5f);
    EXPECT_NEAR((core.GetTransform().Position() - Vector3{0, 6, 0}).Magnitude(), 2.0f, 0.05f);

    // Break takes effect within the call: the mode, the flying core and the hidden line are
    // checked with no frame between.
    subject->Break();
    EXPECT_EQ(subject->CatapultMode, Mode::empty);
    EXPECT_TRUE(core.IsFlying());
    EXPECT_FALSE(subject->Rope.Must().Get<platform::LineRenderer>()->Enabled());

    subject->Deactivate();
    EXPECT_EQ(subject->Core(), nullptr) << "forgotten";
    EXPECT_FALSE(subject->IsActive);
}

} // namespace
} // namespace Corvane
