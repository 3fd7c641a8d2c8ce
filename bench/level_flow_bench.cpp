// The level flow over the shipped assets, headless: from the boot scene to the first level
// being playable (pools preloaded, level loaded, its entities registered), and switching
// levels. Goals: boot to level at most 150 ms, unload + load at most 30 ms of work. The
// figures include every frame run during the loader's fixed waits (0.1 s before unloading,
// 0.25 s after loading: 6 and 15 headless frames), so they bound the work from above.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "framework/core/kiv_engine.h"
#include "framework/pools/kiv_pool.h"
#include "platform/audio/components/audio_clip_asset.h"
#include "platform/data/build_list.h"
#include "platform/data/resources.h"
#include "platform/log/console.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/storage.h"
#include "game/game.h"
#include "game/game_types.h"
#include "shell/level/level_manager.h"
#include "shell/log/log.h"
#include "bench_support.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(CORVANE_SOURCE_DIR) / "assets";

// A fresh data folder, the log quiet, a fresh engine: what a new process starts with.
class Session {
public:
    Session() {
        static std::mt19937_64 names{std::random_device{}()};
        folder_ = std::filesystem::temp_directory_path() / ("corvane-bench-" + std::to_string(names()));
        std::filesystem::create_directories(folder_);
        platform::storage::Open(platform::DataFolder(folder_));
        Kivhold::Core::KivEngine::SetScenario(std::make_shared<Kivhold::Core::KivScenario>("Systems"));
        Kivhold::Pools::KivPool::Reset();
    }
    ~Session() {
        Kivhold::Core::KivEngine::SetScenario(std::make_shared<Kivhold::Core::KivScenario>("Systems"));
        Kivhold::Pools::KivPool::Reset();
        platform::storage::Close();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
};

// Boots the shipped boot scene and runs frames until the first level is in; the frames run.
int BootToLevel(platform::World& aWorld, platform::Resources& aResources, Corvane::LevelManager*& aManager) {
    platform::AddBuildListScenes(aWorld.Scenes(), aResources, platform::BuildList::Read(aResources));
    aWorld.Scenes().LoadNow(0);
    aManager = aWorld.FindFirst<Corvane::LevelManager>();
    int frames = 0;
    while (!aManager->IsLevelLoaded() && frames < 600) {
        aWorld.RunFrame();
        ++frames;
    }
    return frames;
}

void BM_BootToFirstLevel(benchmark::State& state) {
    Corvane::RegisterGameTypes();
    bench_support::QuietLog quiet;
    int frames = 0;
    for (auto _ : state) {
        Session session;
        platform::World world(true);
        platform::Resources resources(kAssets);
        platform::AddAudioLoaders(resources);
        Corvane::LevelManager* manager = nullptr;
        frames = BootToLevel(world, resources, manager);
        benchmark::DoNotOptimize(manager);
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToFirstLevel)->Unit(benchmark::kMillisecond);

void BM_LevelUnloadAndLoad(benchmark::State& state) {
    Corvane::RegisterGameTypes();
    bench_support::QuietLog quiet;
    Session session;
    platform::World world(true);
    platform::Resources resources(kAssets);
    platform::AddAudioLoaders(resources);
    Corvane::LevelManager* manager = nullptr;
    BootToLevel(world, resources, manager);
    int frames = 0;
    for (auto _ : state) {
        bool loaded = false;
        manager->OnLoaded([&loaded] { loaded = true; }).UnloadCurrentAndLoad(0);
        frames = 0;
        while (!loaded && frames < 600) {
            world.RunFrame();
            ++frames;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_LevelUnloadAndLoad)->Unit(benchmark::kMillisecond);

} // namespace
