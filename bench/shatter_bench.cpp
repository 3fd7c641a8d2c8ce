// Shattering a pane into 24 fragments, the fragments joining the physics world included.
#include <benchmark/benchmark.h>

#include "platform/physics/components/colliders.h"
#include "platform/physics/components/physics_types.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/scene/message.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/shatter/mesh_shatter.h"
#include "platform/shatter/voronoi_cells.h"

namespace {

void Register() {
    platform::RegisterPhysicsTypes();
    platform::RegisterRenderComponentTypes();
    platform::RegisterShatterTypes();
}

// Only the Shatter message is timed. Building the pane and clearing up after it happen with the
// clock paused.
void BM_ShatterPane24(benchmark::State& state) {
    Register();
    platform::World world{true};
    platform::Scene& scene = world.Scenes().CreateScene("Bench");
    world.Scenes().SetActiveScene(scene);
    auto floor = platform::SceneObject::CreateDetached("Floor");
    floor->GetTransform().SetPosition({0, -3, 0});
    floor->GetTransform().SetLocalScale({20, 1, 20});
    floor->Add<platform::BoxCollider>();
    scene.AddRoot(std::move(floor));
    float x = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        auto made = platform::SceneObject::CreateDetached("Pane");
        made->GetTransform().SetLocalScale({3, 0.2f, 1});
        made->Add<platform::MeshRenderer>();
        made->Add<platform::BoxCollider>();
        made->Add<platform::MeshShatter>().FragmentCount = 24;
        platform::SceneObject& pane = scene.AddRoot(std::move(made));
        // Moves the hit point on each pass: 0.37, 0.74, 1.11, then back to -1 because 1.11 is
        // above 1, then -0.63 and so on. It never goes past 1.37.
        x = x > 1.0f ? -1.0f : x + 0.37f;
        state.ResumeTiming();
        platform::SendMessage(pane, "Shatter", platform::MethodArgument::Vector({x, 0.05f, 0}));
        state.PauseTiming();
        // Objects with a MeshShatter are destroyed and a frame is run before the next pane is
        // added, so that they don't pile up and weigh on later passes.
        for (auto* piece : world.FindAll<platform::MeshShatter>()) piece->Object().Destroy();
        world.RunFrame();
        // The clock must be running when the pass ends, because the next pass starts by pausing it
        // and the library expects a running timer there.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShatterPane24)->Unit(benchmark::kMicrosecond);

// Times the splitting alone, without a scene, on a cube stretched by 3, 0.2 and 1 like the pane
// above. The hit point is fixed, so each pass gets the same input.
void BM_SplitConvex24(benchmark::State& state) {
    std::vector<platform::Vector3> box;
    for (const auto& v : platform::MakePrimitive(platform::PrimitiveShape::Cube).vertices)
        box.push_back({v.position.x * 3, v.position.y * 0.2f, v.position.z});
    platform::shatter::CellRequest request;
    request.count = 24;
    // DoNotOptimize keeps the compiler from dropping the unused result.
    for (auto _ : state) benchmark::DoNotOptimize(platform::shatter::SplitConvex(box, {0.3f, 0, 0}, request));
}
BENCHMARK(BM_SplitConvex24)->Unit(benchmark::kMicrosecond);

} // namespace
