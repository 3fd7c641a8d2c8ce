// A pendulum as a level starts it: the shipped prefabs/ropes/Pendulum (a 15-link rope of
// prefabs/ropes/RopeSegment) with a 1 kg core, placed in a level with the game's types, and the
// level's first frame, in which the pendulum builds its rope (15 links copied, hinged and made
// dynamic) and the physics takes the new bodies and joints in. Goal: at most 1 ms.
//   BM_PendulumBuild: Pendulum::Build alone.
//   BM_PendulumFirstFrame: the level's frames up to and including its first physics step (the
//   build in the first, the new bodies and joints stepped once).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "game/game_types.h"
#include "level/active/manager_controllers.h"
#include "mechanics/ropes/pendulum.h"
#include "platform/data/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"
#include "bench_support.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(CORVANE_SOURCE_DIR) / "assets";
using Clock = std::chrono::steady_clock;

struct Level {
    explicit Level(platform::Resources& resources) {
        platform::Scene& scene = world.Scenes().CreateScene("Level");
        world.Scenes().SetActiveScene(scene);
        auto root = platform::SceneObject::CreateDetached("Level");
        root->Add<Corvane::ManagerControllers>();
        const auto prefab = resources.Load<platform::Prefab>("prefabs/ropes/Pendulum");
        platform::SceneObject& made = world.Instantiate(prefab->Root(), root.get());
        made.GetTransform().SetPosition({0, 6, 0});
        pendulum = made.Get<Corvane::Pendulum>();
        pendulum->CoreMass = 1.0f;
        scene.AddRoot(std::move(root));
    }
    platform::World world{true};
    Corvane::Pendulum* pendulum = nullptr;
};

void BM_PendulumBuild(benchmark::State& state) {
    Corvane::RegisterGameTypes();
    bench_support::QuietLog quiet;
    platform::Resources resources(kAssets);
    for (auto _ : state) {
        auto level = std::make_unique<Level>(resources);
        const auto start = Clock::now();
        level->pendulum->Build();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!level->pendulum->IsBuilt()) state.SkipWithError("the pendulum was not built");
    }
}
BENCHMARK(BM_PendulumBuild)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PendulumFirstFrame(benchmark::State& state) {
    Corvane::RegisterGameTypes();
    bench_support::QuietLog quiet;
    platform::Resources resources(kAssets);
    double logic = 0;
    int steps = 0;
    for (auto _ : state) {
        auto level = std::make_unique<Level>(resources);
        const auto start = Clock::now();
        steps = 0;
        for (int frame = 0; frame < 5 && steps == 0; ++frame) {
            level->world.RunFrame();
            logic += level->world.LastFrameTiming().logicSeconds;
            steps += level->world.LastFrameTiming().physicsSteps;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!level->pendulum->IsBuilt()) state.SkipWithError("the pendulum was not built");
    }
    state.counters["physics_steps"] = steps;  // of the last iteration
    state.counters["logic_us"] = logic / static_cast<double>(state.iterations()) * 1e6;
}
BENCHMARK(BM_PendulumFirstFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
