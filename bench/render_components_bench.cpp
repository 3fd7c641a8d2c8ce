// What the scene renderer adds on top of the device: gathering 500 renderers' draws from the
// scene objects and working out their visibility, headless (null device) and offscreen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/render/components/camera_component.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/render/null_device.h"
#include "platform/render/offscreen.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace {

using namespace platform;

constexpr int kWidth = 414;
constexpr int kHeight = 896;
constexpr int kObjects = 500;

// The camera object comes on top of the 500 renderers; the ground is one of them, which is why the
// loop starts at 1 and makes 499 more.
void BuildScene(Scene& scene) {
    const PrimitiveShape shapes[] = {PrimitiveShape::Cube, PrimitiveShape::Sphere, PrimitiveShape::Capsule,
                                     PrimitiveShape::Cylinder};
    SceneObject& camera = scene.CreateObject("Camera");
    camera.SetTag(CameraComponent::kMainCameraTag);
    camera.GetTransform().SetPosition({0, 8, -14});
    camera.GetTransform().SetEulerAngles({30, 0, 0});
    camera.Add<CameraComponent>();
    MeshRenderer& ground = scene.CreateObject("Ground").Add<MeshRenderer>();
    ground.mesh = PrimitiveShape::Plane;
    ground.GetTransform().SetLocalScale({4, 1, 4});
    for (int i = 1; i < kObjects; ++i) {
        SceneObject& object = scene.CreateObject("Thing");
        // Rows of 20, as i % 20 gives the column and i / 20 the row. The last object, i = 499,
        // sits in column 19 and row 24, at x = 8.55 and z = 23.8.
        const float x = static_cast<float>(i % 20) - 9.5f;
        const float z = static_cast<float>(i / 20) * 1.2f - 5.0f;
        object.GetTransform().SetPosition({x * 0.9f, 0.5f + static_cast<float>(i % 3) * 0.4f, z});
        object.GetTransform().SetLocalScale(Vector3::one * 0.6f);
        MeshRenderer& renderer = object.Add<MeshRenderer>();
        renderer.mesh = shapes[i % 4];
        renderer.color = Color::FromRgb(0xE94F37 + 0x101010 * (i % 6));
    }
}

// With the null device nothing is really drawn, so the time is that of the renderer's own work on
// the scene objects.
void BM_SceneRendererHeadless(benchmark::State& state) {
    RegisterRenderComponentTypes();
    World world;
    BuildScene(world.Scenes().CreateScene("Bench"));
    auto device = CreateNullDevice(kWidth, kHeight);
    // Declared after the world and the device it is given, so it is destroyed before either of
    // them.
    SceneRenderer renderer(world, *device);
    for (auto _ : state) renderer.RenderFrame();
}
BENCHMARK(BM_SceneRendererHeadless)->Unit(benchmark::kMicrosecond);

void BM_SceneRendererOffscreen(benchmark::State& state) {
    std::string whyNot;
    auto offscreen = OffscreenRenderer::Open(kWidth, kHeight, whyNot);
    if (!offscreen) {
        // Without a context there is no device to draw with, so the benchmark is reported as
        // skipped with the reason and returns before its loop.
        state.SkipWithError(("no offscreen context: " + whyNot).c_str());
        return;
    }
    RegisterRenderComponentTypes();
    World world;
    BuildScene(world.Scenes().CreateScene("Bench"));
    RenderDevice& device = offscreen->Device();
    device.SetRenderTarget(offscreen->Target());
    SceneRenderer renderer(world, device);
    for (auto _ : state) {
        renderer.RenderFrame();
        // Waiting inside the loop makes each iteration include finishing the frame; otherwise the
        // time could cover little more than handing the work over.
        device.WaitIdle();
    }
}
// Measured by the wall clock, because time spent blocked in WaitIdle hardly shows up as CPU time.
BENCHMARK(BM_SceneRendererOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
