// The demo scene file: it reads, has a main camera, and draws a lit floor with coloured shapes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <set>

#include "offscreen_fixture.h"
#include "platform/data/data_files.h"
#include "platform/data/resources.h"
#include "platform/render/components/camera_component.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/scene/world.h"

namespace platform::testing {
namespace {

using DemoScene = OffscreenTest;

TEST_F(DemoScene, DrawsColouredShapesOnTheFloor) {
    RegisterRenderComponentTypes();
    World world;
    Scene& scene = world.Scenes().CreateScene("Demo");
    Resources resources(std::filesystem::path(CORVANE_SOURCE_DIR) / "assets");
    for (auto& root : ReadSceneFile(resources, "scenes/Demo.json")) scene.AddRoot(std::move(root));
    ASSERT_NE(CameraComponent::Main(world), nullptr);

    world.RunFrames(30);
    SceneRenderer(world, Device()).RenderFrame();
    const Image image = Read();
    // For a look at it by eye, at the phone's size. Run this test alone then: the second
    // context stays current after it.
    if (const char* path = std::getenv("CORVANE_DEMO_SHOT")) {
        std::string whyNot;
        auto big = OffscreenRenderer::Open(414, 896, whyNot);
        ASSERT_TRUE(big) << whyNot;
        big->Device().SetRenderTarget(big->Target());
        SceneRenderer(world, big->Device()).RenderFrame();
        big->SavePng(path);
    }

    // Sky at the top, floor at the bottom, and several distinct colours in between.
    const Pixel top = image.At(kWidth / 2, kHeight - 1);
    const Pixel bottom = image.At(kWidth / 2, 0);
    EXPECT_GT(top.b, top.r);
    EXPECT_GT(bottom.g, bottom.b);
    std::set<std::uint32_t> colours;
    for (const Pixel& p : image.pixels) colours.insert((p.r >> 5) << 6 | (p.g >> 5) << 3 | (p.b >> 5));
    EXPECT_GE(colours.size(), 6u);
}

} // namespace
} // namespace platform::testing
