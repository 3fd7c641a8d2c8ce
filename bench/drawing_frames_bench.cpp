// Strokes laid in a shipped drawing level while it runs, headless, through the game's own boot
// and level flow: per-frame logic + physics (World::LastFrameTiming) of the frames a stroke is
// laid in, and of the frames `ClearLastDraw` takes it away in. The pointer scribbles zigzags over
// the board at a finger's pace (about 1.4 segments a frame). Goals: a 5 000-segment stroke (a
// minute of scribbling) no frame above 4 ms; a 300-segment stroke at most 1 ms at the 99th
// percentile; clearing a 300-segment stroke no frame above 1 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/kiv_engine.h"
#include "framework/pools/kiv_pool.h"
#include "game/game.h"
#include "game/game_types.h"
#include "level/active/manager_controllers.h"
#include "level/locations/locations_controller.h"
#include "mechanics/drawing/draw_controller.h"
#include "mechanics/drawing/draw_parent_controller.h"
#include "platform/audio/components/audio_clip_asset.h"
#include "platform/data/build_list.h"
#include "platform/data/resources.h"
#include "platform/input/colliders/collider_pointer.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/screen.h"
#include "platform/storage/storage.h"
#include "platform/ui/ui_system.h"
#include "shell/log/log.h"
#include "bench_support.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(CORVANE_SOURCE_DIR) / "assets";
constexpr int kScreenWidth = 414, kScreenHeight = 896;
// A finger's pace in pixels a frame; the board's segments are 0.15 m, about 7 px, apart.
constexpr float kPointerSpeed = 10.0f;

int LevelIndex(const std::string& name) {
    std::ifstream in(kAssets / "Corvane" / "LevelsPreset.json");
    const nlohmann::json preset = nlohmann::json::parse(in);
    const auto& levels = preset.at("levels");
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].at("sceneName") == name) return static_cast<int>(i);
    throw std::runtime_error("no level " + name + " in LevelsPreset");
}

// Zigzags across the middle of the screen, drifting up and down, at a constant pace.
class Scribble {
public:
    platform::Vector2 Next() {
        x_ += kPointerSpeed * dx_;
        if (x_ > kRight || x_ < kLeft) {
            x_ = std::clamp(x_, kLeft, kRight);
            dx_ = -dx_;
            y_ += 14.0f * dy_;
            if (y_ > kTop || y_ < kBottom) dy_ = -dy_;
        }
        return {x_, y_};
    }
    platform::Vector2 At() const { return {x_, y_}; }

private:
    static constexpr float kLeft = 50.0f, kRight = 364.0f, kBottom = 230.0f, kTop = 690.0f;
    float x_ = kLeft, y_ = 300.0f, dx_ = 1.0f, dy_ = 1.0f;
};

// A fresh process's state, the game booted into one level until its board takes strokes.
class DrawingRun {
public:
    explicit DrawingRun(const std::string& level) {
        static std::mt19937_64 names{std::random_device{}()};
        folder_ = std::filesystem::temp_directory_path() / ("corvane-bench-" + std::to_string(names()));
        std::filesystem::create_directories(folder_);
        platform::storage::Open(platform::DataFolder(folder_));
        Kivhold::Core::KivEngine::SetScenario(std::make_shared<Kivhold::Core::KivScenario>("Systems"));
        Kivhold::Pools::KivPool::Reset();
        platform::Screen::SetSize(kScreenWidth, kScreenHeight);
        platform::AddAudioLoaders(resources_);
        world_.AddStage(platform::FrameStage::Input, [this] { input_.DispatchPointerEvents(); });
        Corvane::Game::SetStartLevel(LevelIndex(level));
        platform::AddBuildListScenes(world_.Scenes(), resources_, platform::BuildList::Read(resources_));
        world_.Scenes().LoadNow(0);
        for (int frame = 0; frame < 1200 && !BoardReady(); ++frame) Frame({});
        if (!BoardReady()) throw std::runtime_error(level + ": the board never took strokes");
        // A second on, as the shipped solutions start their strokes.
        for (int frame = 0; frame < 60; ++frame) Frame({});
        draw_ = Corvane::ManagerControllers::GetController<Corvane::DrawController>();
        parents_ = Corvane::ManagerControllers::GetController<Corvane::DrawParentController>();
    }
    ~DrawingRun() {
        platform::storage::Prefs().WaitForSaves();
        Kivhold::Core::KivEngine::SetScenario(std::make_shared<Kivhold::Core::KivScenario>("Systems"));
        Kivhold::Pools::KivPool::Reset();
        platform::storage::Close();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // One frame with these pointer events; its logic + physics seconds.
    double Frame(std::vector<platform::InputEvent> events) {
        input_.BeginFrame(events);
        world_.RunFrame();
        platform::storage::FlushPending();
        return world_.LastFrameTiming().logicSeconds;
    }

    // Presses, scribbles until the stroke has this many segments, releases; the frames' times.
    std::vector<double> Stroke(std::size_t segments) {
        using platform::InputEventType;
        std::vector<double> frames;
        frames.push_back(Frame({platform::InputEvent::Pointer(InputEventType::PointerDown, scribble_.At())}));
        while (Laid() < segments && frames.size() < 100000)
            frames.push_back(Frame({platform::InputEvent::Pointer(InputEventType::PointerMove, scribble_.Next())}));
        frames.push_back(Frame({platform::InputEvent::Pointer(InputEventType::PointerUp, scribble_.At())}));
        if (Laid() < segments) throw std::runtime_error("the stroke stopped short at " + std::to_string(Laid()) + " segments");
        return frames;
    }

    // ClearLastDraw, then frames until the stroke's parent is gone; the frames' times.
    std::vector<double> ClearLast() {
        const std::size_t before = parents_->DrawParents().size();
        parents_->ClearLastDraw();
        std::vector<double> frames;
        while (parents_->DrawParents().size() == before && frames.size() < 100000) frames.push_back(Frame({}));
        return frames;
    }

    // Segments of the stroke in progress (or the last one), its anchor not counted.
    std::size_t Laid() const { return draw_->DrawPointsList.empty() ? 0 : draw_->DrawPointsList.size() - 1; }

private:
    // As the game's replays judge it: the board takes strokes and the camera stands still.
    static bool BoardReady() {
        const auto* draw = Corvane::ManagerControllers::GetController<Corvane::DrawController>();
        const auto* locations = Corvane::ManagerControllers::GetController<Corvane::LocationsController>();
        return draw && draw->IsActive && draw->AllowDraw() && !(locations && locations->IsLocationChanging());
    }

    std::filesystem::path folder_;
    platform::Input input_;
    platform::World world_{true};
    platform::Resources resources_{kAssets};
    platform::UiSystem ui_{world_, &input_.Chain()};
    platform::ColliderPointer colliders_{world_, &input_.Chain()};
    Scribble scribble_;
    Corvane::DrawController* draw_ = nullptr;
    Corvane::DrawParentController* parents_ = nullptr;
};

void Report(benchmark::State& state, const std::string& prefix, const std::vector<double>& frames) {
    state.counters[prefix + "frames"] = static_cast<double>(frames.size());
    state.counters[prefix + "p50_ms"] = bench_support::Percentile(frames, 50) * 1e3;
    state.counters[prefix + "p99_ms"] = bench_support::Percentile(frames, 99) * 1e3;
    state.counters[prefix + "max_ms"] = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end()) * 1e3;
}

// (The benchmark's own time includes booting the level; the counters are the figures.)
// The frames of one stroke of state.range(0) segments, over every iteration.
void BM_StrokeWhileLevelRuns(benchmark::State& state, const char* level) {
    Corvane::RegisterGameTypes();
    bench_support::QuietLog quiet;
    std::vector<double> all;
    for (auto _ : state) {
        DrawingRun run(level);
        const std::vector<double> frames = run.Stroke(static_cast<std::size_t>(state.range(0)));
        all.insert(all.end(), frames.begin(), frames.end());
    }
    Report(state, "", all);
}
BENCHMARK_CAPTURE(BM_StrokeWhileLevelRuns, Draw04, "Draw04")->Arg(300)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StrokeWhileLevelRuns, Draw06, "Draw06")->Arg(300)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StrokeWhileLevelRuns, Draw04, "Draw04")->Arg(5000)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StrokeWhileLevelRuns, Draw06, "Draw06")->Arg(5000)->Iterations(2)->Unit(benchmark::kMillisecond);

// The frames ClearLastDraw takes to remove a stroke of state.range(0) segments, one a frame.
void BM_ClearLastDraw(benchmark::State& state, const char* level) {
    Corvane::RegisterGameTypes();
    bench_support::QuietLog quiet;
    std::vector<double> all;
    for (auto _ : state) {
        DrawingRun run(level);
        run.Stroke(static_cast<std::size_t>(state.range(0)));
        const std::vector<double> frames = run.ClearLast();
        all.insert(all.end(), frames.begin(), frames.end());
    }
    Report(state, "", all);
}
BENCHMARK_CAPTURE(BM_ClearLastDraw, Draw04, "Draw04")->Arg(300)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClearLastDraw, Draw06, "Draw06")->Arg(300)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
