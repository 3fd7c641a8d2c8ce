// The shipped demo scenes, read with every game type known and run through the frame loop.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/shipped_assets.h"
#include "platform/data/data_files.h"
#include "platform/data/resources.h"
#include "platform/math/vector3.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "game/game_types.h"

namespace {


TEST(DemoScenes, PhysicsDemoStacksSwingsAndHangs) {
    // Has to come before the scene file is read, as the reader creates components from their
    // registered type names.
    Corvane::RegisterGameTypes();
    platform::Resources resources(test_support::ShippedAssets());
    platform::World world(true);
    platform::Scene& scene = world.Scenes().CreateScene("PhysicsDemo");
    for (auto& object : platform::ReadSceneFile(resources, "scenes/PhysicsDemo.json")) scene.AddRoot(std::move(object));
    platform::SceneObject* top = world.FindObject("Crate6");
    platform::SceneObject* bob = world.FindObject("PendulumBob");
    platform::SceneObject* tail = world.FindObject("Chain5");
    // The positions below are read through these pointers, so a renamed object in the scene file
    // stops the test here.
    ASSERT_TRUE(top && bob && tail);
    const float bobStart = bob->GetTransform().Position().x;
    const float tailStart = tail->GetTransform().Position().y;

    // 240 frames for 4 s means 60 frames per simulated second.
    world.RunFrames(240);  // 4 s

    EXPECT_GT(top->GetTransform().Position().y, 4.5f) << "the stack stands";
    EXPECT_NE(bob->GetTransform().Position().x, bobStart);
    // The pendulum hangs from (0, 6, 0) on a 2.5 arm: at (0, 3.5, 0), for instance, the distance
    // is exactly 2.5. The 0.05 margin leaves room for solver drift.
    EXPECT_NEAR((bob->GetTransform().Position() - platform::Vector3{0.0f, 6.0f, 0.0f}).Magnitude(), 2.5f, 0.05f)
        << "the bob stays on its circle";
    EXPECT_LT(tail->GetTransform().Position().y, tailStart - 1.0f) << "the chain sags";
}

} // namespace
