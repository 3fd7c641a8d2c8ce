// Physics components read from data files: a collider takes its material from a shared asset.
// (The shipped physics demo is played in tests/shell/game, where every game type is known.)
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
