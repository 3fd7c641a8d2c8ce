// The catapult levels' backdrop (sky, hills, town, ground), seen from the level camera's place
// on its rig: it fills the view at every window shape, sky at the top, ground at the lower edge.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "offscreen_fixture.h"
#include "platform/data/prefab.h"
#include "platform/data/resources.h"
#include "platform/render/components/camera_capture.h"
#include "platform/render/components/camera_component.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "support/shipped_assets.h"

namespace Corvane {
namespace {

class Backdrop : public platform::testing::OffscreenTest {};

TEST_F(Backdrop, FillsTheViewAtEveryWindowShapeWithSkyAboveAndGroundAtTheLowerEdge) {
    platform::RegisterRenderComponentTypes();
    platform::Resources resources{test_support::ShippedAssets()};
    platform::World world;
    platform::Scene& scene = world.Scenes().CreateScene("Level");
    platform::SceneObject& rig = scene.CreateObject("CameraRig");
    world.Instantiate(resources.Load<platform::Prefab>("prefabs/backdrop/Backdrop")->Root(), &rig);
    platform::SceneObject& eye = rig.CreateChild("Camera");
    eye.GetTransform().SetLocalEulerAngles({4, 0, 0});  // as the kit's level camera
    auto& camera = eye.Add<platform::CameraComponent>();
    camera.clearColor = platform::Color::magenta;
    platform::SceneRenderer renderer(world, Device());

    // A fifth of 414 x 896, 390 x 844, 768 x 1024 and 896 x 414.
    for (auto [width, height] : {std::pair{83, 179}, {78, 169}, {154, 205}, {179, 83}}) {
        const std::string shape = std::to_string(width) + " x " + std::to_string(height);
        std::string whyNot;
        const std::optional<platform::Image> shot = platform::CaptureCamera(camera, width, height, whyNot);
        ASSERT_TRUE(shot) << whyNot;
        int uncovered = 0;
        for (const platform::Pixel& p : shot->pixels) uncovered += p.r == 255 && p.g == 0 && p.b == 255;
        EXPECT_EQ(uncovered, 0) << shape << ": the clear colour shows";
        for (int x = 0; x < width; ++x) {
            const platform::Pixel top = shot->At(x, height - 1);  // bottom row first
            const platform::Pixel bottom = shot->At(x, 0);
            ASSERT_GT(top.b, top.r + 40) << shape << ": sky at the top, column " << x;
            ASSERT_GT(bottom.r, bottom.b + 10) << shape << ": earth at the lower edge, column " << x;
        }
    }
}

} // namespace
} // namespace Corvane
