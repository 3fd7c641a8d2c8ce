// A level with four glass panes that crates shatter within the same second, headless, with the
// game's types: per-frame logic + physics (World::LastFrameTiming) over the whole fall. Goals: the
// frames in which no pane shatters at most 1 ms at the 99th percentile, the shatter frames at
// most 4 ms each. A frame counts as a shatter frame when it changes the number of panes and
// fragments (the pane is replaced by its fragments in it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game_types.h"
#include "platform/data/data_files.h"
#include "platform/data/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/shatter/mesh_shatter.h"
#include "shell/log/log.h"
#include "bench_support.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(CORVANE_SOURCE_DIR) / "assets";

// Four panes over the ground, a crate over each dropped from a height that makes the four
// impacts fall 0.2 s apart; walls and crates around them as in a catapult location.
std::string LevelText() {
    std::string objects;
    int id = 10;
    const float xs[4] = {-4.5f, -1.5f, 1.5f, 4.5f};
    const float drops[4] = {2.0f, 3.3f, 4.9f, 6.8f};
    for (int i = 0; i < 4; ++i) {
        const std::string x = std::to_string(xs[i]);
        objects += R"(,{"id": )" + std::to_string(id++) + R"(, "prefab": "prefabs/hazards/GlassPane", "position": [)" + x +
                   R"(, -4.5, 0], "scale": [2.6, 0.3, 1.2]})";
        objects += R"(,{"id": )" + std::to_string(id++) + R"(, "prefab": "prefabs/scenery/Wall", "position": [)" +
                   std::to_string(xs[i] - 1.2f) + R"(, -6.5, 0]})";
        objects += R"(,{"id": )" + std::to_string(id++) + R"(, "prefab": "prefabs/scenery/Crate", "position": [)" + x +
                   ", " + std::to_string(-4.5f + drops[i]) + R"(, 0], "components": [{"type": "RigidBody", "mass": 3}]})";
        objects += R"(,{"id": )" + std::to_string(id++) + R"(, "prefab": "prefabs/scenery/Crate", "position": [)" +
                   std::to_string(xs[i] + 0.5f) + R"(, -7.6, 0]})";
    }
    return R"({"format": 1, "objects": [{"id": 1, "name": "FourPanes", "components": [{"type": "ManagerControllers"}], "children": [)"
           R"({"id": 2, "prefab": "prefabs/scenery/Ground", "position": [0, -8.5, 0], "scale": [3, 1, 1]})" +
           objects + "]}]}";
}

struct Run {
    std::vector<double> calm;     // seconds of the frames no pane shattered in
    std::vector<double> shatter;  // seconds of the shatter frames
    int firstShatter = -1, lastShatter = -1;
};

Run PlayLevel(platform::Resources& resources, const std::string& text, int frames) {
    platform::World world{true};
    platform::Scene& scene = world.Scenes().CreateScene("Level");
    world.Scenes().SetActiveScene(scene);
    for (auto& root : platform::ReadSceneText(resources, "FourPanes", text)) scene.AddRoot(std::move(root));
    Run run;
    std::size_t pieces = world.FindAll<platform::MeshShatter>().size();
    for (int frame = 0; frame < frames; ++frame) {
        world.RunFrame();
        const std::size_t now = world.FindAll<platform::MeshShatter>().size();
        (now != pieces ? run.shatter : run.calm).push_back(world.LastFrameTiming().logicSeconds);
        if (now != pieces) {
            if (run.firstShatter < 0) run.firstShatter = frame;
            run.lastShatter = frame;
        }
        pieces = now;
    }
    return run;
}

void BM_FourPanesInOneSecond(benchmark::State& state) {
    Corvane::RegisterGameTypes();
    const bool logged = A::enabled;
    A::enabled = false;
    platform::Resources resources(kAssets);
    const std::string text = LevelText();
    Run all;
    for (auto _ : state) {
        Run run = PlayLevel(resources, text, 180);
        all.calm.insert(all.calm.end(), run.calm.begin(), run.calm.end());
        all.shatter.insert(all.shatter.end(), run.shatter.begin(), run.shatter.end());
        state.counters["shatter_frames"] = static_cast<double>(run.shatter.size());
        state.counters["shatter_span_s"] = (run.lastShatter - run.firstShatter) / 60.0;
    }
    A::enabled = logged;
    state.counters["calm_p50_ms"] = bench_support::Percentile(all.calm, 50) * 1e3;
    state.counters["calm_p99_ms"] = bench_support::Percentile(all.calm, 99) * 1e3;
    state.counters["shatter_max_ms"] = all.shatter.empty() ? 0 : *std::max_element(all.shatter.begin(), all.shatter.end()) * 1e3;
}
BENCHMARK(BM_FourPanesInOneSecond)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
