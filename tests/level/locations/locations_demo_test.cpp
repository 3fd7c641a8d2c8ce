// The shipped locations demo, read with every game type known and run headless: the level
// camera comes to the first location and the others wait hidden.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "level/active/manager_controllers.h"
#include "level/locations/location.h"
#include "level/locations/locations_controller.h"
#include "platform/data/data_files.h"
#include "platform/data/resources.h"
#include "platform/render/components/camera_component.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/storage/storage.h"
#include "game/game_types.h"
#include "support/shipped_assets.h"

namespace {

using namespace Corvane;

TEST(LocationsDemo, TheCameraComesToTheFirstLocation) {
    Corvane::RegisterGameTypes();
    std::string folder = (std::filesystem::temp_directory_path() / "corvane-locdemo-XXXXXX").string();
    // mkdtemp replaces the trailing X's inside the string itself, so it needs a writable buffer,
    // and afterwards folder holds the name of the directory it made.
    ASSERT_TRUE(::mkdtemp(folder.data()));
    // An empty data folder means that no saved progress can choose a later location, so the demo
    // has to begin at index 0.
    platform::storage::Open(platform::DataFolder(folder));
    {
        // The inner block ends the life of the world and its resources before the storage is
        // closed and its folder removed. The world is declared second and so is destroyed first,
        // while the resources its objects came from still exist.
        platform::Resources resources(test_support::ShippedAssets());
        platform::World world(true);
        platform::Scene& scene = world.Scenes().CreateScene("LocationsDemo");
        world.Scenes().SetActiveScene(scene);
        for (auto& object : platform::ReadSceneFile(resources, "scenes/LocationsDemo.json"))
            scene.AddRoot(std::move(object));
        // Gives the camera time to arrive, as the position below is compared to within 1e-4.
        world.RunFrames(75);

        auto* controller = ManagerControllers::GetController<LocationsController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->LocationCount(), 3);
        EXPECT_EQ(controller->CurIndLocation, 0);
        platform::CameraComponent* camera = platform::CameraComponent::Main();
        ASSERT_NE(camera, nullptr);
        const platform::Vector3 at = camera->GetTransform().Position();
        EXPECT_NEAR(at.x, 0.0f, 1e-4f);
        EXPECT_NEAR(at.y, 3.0f, 1e-4f);
        EXPECT_NEAR(at.z, -14.0f, 1e-4f);
        EXPECT_EQ(controller->CurLocation()->TargetsLeft(), 2);
        // A hidden location can still be fetched by its index; just its object is inactive.
        EXPECT_FALSE(controller->GetLocationByIndex(1)->Object().ActiveSelf());
        EXPECT_FALSE(controller->GetLocationByIndex(2)->Object().ActiveSelf());
    }
    platform::storage::Close();
    std::filesystem::remove_all(folder);
}

} // namespace
