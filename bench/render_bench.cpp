// Frame time of a 500-object scene drawn offscreen at the phone's window size.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/canvas.h"
#include "platform/render/offscreen.h"

namespace {

using namespace platform;

constexpr int kWidth = 414;
constexpr int kHeight = 896;
constexpr int kObjects = 500;

// The ground plane is the first of the 500 objects, so the loop starts at 1 and adds 499 more. The
// line goes into a separate list and isn't part of that count.
DrawList MakeScene(RenderDevice& device) {
    const PrimitiveShape shapes[] = {PrimitiveShape::Cube, PrimitiveShape::Sphere, PrimitiveShape::Capsule,
                                     PrimitiveShape::Cylinder};
    const Color palette[] = {Color::FromRgb(0xE94F37), Color::FromRgb(0xF6AE2D), Color::FromRgb(0x33A1FD),
                             Color::FromRgb(0x6CC551), Color::FromRgb(0x9B5DE5), Color::FromRgb(0xF5F5F5)};
    DrawList list;
    MeshDraw ground;
    ground.mesh = device.Primitive(PrimitiveShape::Plane);
    ground.material.color = Color::FromRgb(0x7A9E7E);
    ground.world = Matrix4x4::Scale({4, 1, 4});
    list.meshes.push_back(ground);
    // A grid of objects spread over the view, some turned, so most are on screen.
    for (int i = 1; i < kObjects; ++i) {
        MeshDraw d;
        // Shapes repeat every 4 objects and colours every 6, so the same pairing returns after 12.
        d.mesh = device.Primitive(shapes[i % 4]);
        d.material.color = palette[i % 6];
        // Twenty objects to a row, centred on x = 0. For i = 47 the column is 7 and the row 2, so
        // x is -2.5 * 0.9 = -2.25, z is -2.6, the height 1.3 and the turn 1739 % 360 = 299
        // degrees.
        const float x = static_cast<float>(i % 20) - 9.5f;
        const float z = static_cast<float>(i / 20) * 1.2f - 5.0f;
        d.world = Matrix4x4::TRS({x * 0.9f, 0.5f + static_cast<float>(i % 3) * 0.4f, z},
                                 Quaternion::FromEuler(0, static_cast<float>(i * 37 % 360), 0), Vector3::one * 0.6f);
        list.meshes.push_back(d);
    }
    LineDraw line;
    for (int i = 0; i < 32; ++i) line.positions.push_back({static_cast<float>(i) * 0.5f - 8.0f, 4.0f, 2.0f});
    line.widths = {0.1f};
    line.colors = {Color::black};
    list.lines.push_back(line);
    return list;
}

void BM_RenderFrame500(benchmark::State& state) {
    std::string whyNot;
    const auto renderer = OffscreenRenderer::Open(kWidth, kHeight, whyNot);
    if (!renderer) {
        state.SkipWithError(("no offscreen context: " + whyNot).c_str());
        return;
    }
    RenderDevice& device = renderer->Device();
    // Scene and canvas are built once before the loop, so the timing covers drawing them and not
    // putting them together.
    const DrawList scene = MakeScene(device);
    Camera camera;
    camera.position = {0, 9, -16};
    camera.rotation = Quaternion::FromEuler(28, 0, 0);
    Canvas canvas;
    TextStyle style;
    style.size = 32;
    style.horizontal = HorizontalAlign::Center;
    // Centred across the width: 107 + 200 + 107 = 414.
    canvas.FillRoundedRect({107, 60, 200, 70}, 20, Color::FromRgb(0x6CC551));
    canvas.DrawText("Level 12", {0, 800, kWidth, 60}, style);

    for (auto _ : state) {
        // The canvas is drawn after the camera's view, so the button and text land on top of the
        // scene.
        device.RenderCamera(camera, scene, Lighting{});
        device.DrawCanvas(canvas);
        // Waiting for the frame to finish, as presenting it would.
        device.WaitIdle();
    }
    state.counters["objects"] = kObjects;
}
BENCHMARK(BM_RenderFrame500)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
