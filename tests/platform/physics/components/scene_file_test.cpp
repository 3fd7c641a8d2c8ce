// Physics components read from data files: the demo scene runs, and a collider takes its
// material from a shared asset.
#include <filesystem>
#include <fstream>

#include "platform/data/assets_root.h"
#include "platform/data/data_files.h"
#include "platform/data/resources.h"
#include "platform/physics/components/physics_scene_fixture.h"
#include "platform/scene/scene.h"

namespace platform::testing {
namespace {

using SceneFileTest = PhysicsSceneTest;

TEST_F(SceneFileTest, TheDemoSceneStacksSwingsAndHangs) {
    auto root = FindAssetsRoot();
    ASSERT_TRUE(root);
    Resources resources(*root);
    for (auto& object : ReadSceneFile(resources, "scenes/PhysicsDemo.json")) scene.AddRoot(std::move(object));
    SceneObject* top = world.FindObject("Crate6");
    SceneObject* bob = world.FindObject("PendulumBob");
    SceneObject* tail = world.FindObject("Chain5");
    ASSERT_TRUE(top && bob && tail);
    const float bobStart = bob->GetTransform().Position().x;
    const float tailStart = tail->GetTransform().Position().y;

    Run(4.0f);

    EXPECT_GT(top->GetTransform().Position().y, 4.5f) << "the stack stands";
    EXPECT_NE(bob->GetTransform().Position().x, bobStart);
    EXPECT_NEAR((bob->GetTransform().Position() - Vector3{0.0f, 6.0f, 0.0f}).Magnitude(), 2.5f, 0.05f)
        << "the bob stays on its circle";
    EXPECT_LT(tail->GetTransform().Position().y, tailStart - 1.0f) << "the chain sags";
}

TEST_F(SceneFileTest, AColliderTakesItsMaterialFromASharedAsset) {
    const auto folder = std::filesystem::temp_directory_path() / "corvane_physic_material_test";
    std::filesystem::create_directories(folder / "presets");
    std::ofstream(folder / "presets" / "Bouncy.json")
        << R"({"format": 1, "type": "PhysicMaterial", "bounciness": 0.9, "bounceCombine": "Maximum"})";
    {
        Resources resources(folder);
        auto objects = ReadSceneText(resources, "test scene", R"({"format": 1, "objects": [
            {"id": 1, "name": "Ball", "components": [{"type": "SphereCollider", "material": "presets/Bouncy"},
                                                     {"type": "BoxCollider", "friction": 0.1}]}]})");
        ASSERT_EQ(objects.size(), 1u);
        const physics::Material shared = objects[0]->Get<SphereCollider>()->MaterialValues();
        EXPECT_EQ(shared.bounciness, 0.9f);
        EXPECT_EQ(shared.bounceCombine, physics::Combine::Maximum);
        EXPECT_EQ(objects[0]->Get<BoxCollider>()->MaterialValues().friction, 0.1f) << "inline values without one";
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace platform::testing
