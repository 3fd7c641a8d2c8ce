// MathKvant's camera screenshots: a texture of the asked size and a sprite over all of it, and
// nothing at all where no pixels can be drawn.
#include <gtest/gtest.h>

#include "level/utils/math_kvant.h"
#include "offscreen_fixture.h"
#include "platform/log/capture.h"
#include "platform/render/components/camera_component.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/render/null_device.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace Corvane {
namespace {

// Takes camera screenshots of a scene with one red cube and checks their size, and that a world
// without a renderer, a device without pixels or an impossible size gives no result and one
// warning. BuildScene registers the render types, places the camera at z = -5 and the cube at the
// origin, and serves both groups of tests. One group draws on an offscreen device, the other goes
// without a renderer and then uses a null device.
platform::CameraComponent& BuildScene(platform::Scene& scene) {
    platform::RegisterRenderComponentTypes();
    platform::SceneObject& eye = scene.CreateObject("Camera");
    eye.GetTransform().SetPosition({0, 0, -5});
    scene.CreateObject("Cube").Add<platform::MeshRenderer>().color = platform::Color::red;
    return eye.Add<platform::CameraComponent>();
}

class ScreenShots : public platform::testing::OffscreenTest {};

TEST_F(ScreenShots, TextureAndSpriteCoverTheAskedSize) {
    platform::World world;
    platform::CameraComponent& camera = BuildScene(world.Scenes().CreateScene("Main"));
    platform::SceneRenderer renderer(world, Device());

    const std::optional<platform::Image> texture = MathKvant::GetScreenShotTexture(camera, 24, 12);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width, 24);
    EXPECT_EQ(texture->height, 12);
    // (12, 6) is the middle of a 24 x 12 image, where the red cube stands; a strong red there
    // shows that the scene was drawn and not just an empty image made.
    EXPECT_GT(texture->At(12, 6).r, 120);

    const std::optional<ScreenShotSprite> sprite = MathKvant::GetScreenShotSprite(camera, 24, 12);
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->texture);
    EXPECT_EQ(sprite->width, 24);
    EXPECT_EQ(sprite->height, 12);
    EXPECT_EQ(sprite->rect, (platform::Rect{0, 0, 1, 1}));
    EXPECT_EQ(sprite->pivot, (platform::Vector2{0.5f, 0.5f}));
    // The sprite's texture lives on the device and is left to the caller to destroy, unlike the
    // plain image above, which frees itself.
    Device().DestroyTexture(sprite->texture);
}

TEST(ScreenShotsHeadless, NoPixelsNoRendererOrNoSizeGiveNoneWithAWarning) {
    platform::World world;
    platform::CameraComponent& camera = BuildScene(world.Scenes().CreateScene("Main"));
    {
        platform::console::LogCapture capture;
        EXPECT_FALSE(MathKvant::GetScreenShotTexture(camera, 16, 16));  // nothing renders this world
        EXPECT_EQ(capture.Messages(platform::LogKind::Warning).size(), 1u);
    }
    std::unique_ptr<platform::RenderDevice> device = platform::CreateNullDevice(64, 64);
    platform::SceneRenderer renderer(world, *device);
    // The first size is valid and fails only because the null device has no pixels; the other two
    // are refused for a zero width and a negative height.
    for (auto [width, height] : {std::pair{16, 16}, {0, 16}, {16, -1}}) {
        // A new capture for each size, so that the count of one warning belongs to this call
        // alone.
        platform::console::LogCapture capture;
        EXPECT_FALSE(MathKvant::GetScreenShotSprite(camera, width, height)) << width << " x " << height;
        EXPECT_EQ(capture.Messages(platform::LogKind::Warning).size(), 1u) << width << " x " << height;
    }
}

} // namespace
} // namespace Corvane
