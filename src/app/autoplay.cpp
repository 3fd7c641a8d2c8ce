#include "app/autoplay.h"

#include <cstdio>
#include <string>

#include "level/outcome/level_outcome.h"
#include "level/locations/locations_controller.h"
#include "level/active/manager_controllers.h"
#include "platform/log/console.h"
#include "platform/math/random.h"
#include "platform/scene/world.h"
#include "shell/level/level_loader.h"
#include "shell/level/level_manager.h"
#include "shell/level/levels_preset.h"

namespace app {
namespace {

void Say(const std::string& line) {
    // Plain lines on standard output, for people and scripts alike.
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::string Seconds(long frames) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(frames) * platform::kInputScriptFrameTime);
    return text;
}

int IndexOf(const Corvane::LevelManager& manager, const std::string& scene) {
    if (!manager.levelsPreset) return -1;
    const auto& levels = manager.levelsPreset->levels;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].sceneName == scene) return static_cast<int>(i);
    return -1;
}

} // namespace

Autoplay::Autoplay(platform::World& world, std::filesystem::path assetsRoot, std::optional<int> levelsToPlay)
    : world_(world), assetsRoot_(std::move(assetsRoot)), levelsToPlay_(levelsToPlay) {
    loader_ = world_.FindFirst<Corvane::LevelLoader>();
    if (loader_)
        loading_ = loader_->EventBeginLoading.Add(
            [this](const std::string& scene, float progress) { OnBeginLoading(scene, progress); });
}

Autoplay::~Autoplay() {
    if (loader_) loader_->EventBeginLoading.Remove(loading_);
}

void Autoplay::OnBeginLoading(const std::string& scene, float) {
    solution_.reset();
    solutionError_.clear();
    const std::filesystem::path file = assetsRoot_ / "levels" / (scene + ".solution.json");
    if (!std::filesystem::exists(file)) {
        solutionError_ = "no solution at levels/" + scene + ".solution.json";
        return;
    }
    try {
        solution_ = platform::InputScript::Read(file.string());
    } catch (const platform::InputScriptError& error) {
        solutionError_ = error.what();
        return;
    }
    platform::Random::Shared().Reseed(solution_->Header().seed);
}

Corvane::LevelManager* Autoplay::Manager() const { return world_.FindFirst<Corvane::LevelManager>(); }

void Autoplay::Feed(std::vector<platform::InputEvent>& events) {
    if (stage_ != Stage::Playing || !solution_) return;
    for (const platform::InputEvent& event : solution_->EventsAt(levelFrame_ + 1)) events.push_back(event);
}

void Autoplay::AfterFrame() {
    if (finished_) return;
    Corvane::LevelManager* manager = Manager();
    if (!manager) return;
    switch (stage_) {
    case Stage::WaitingForLevel:
        if (manager->IsLevelLoaded()) {
            StartLevel(*manager);
        } else if (++waitingFrames_ > kIdleFrames) {
            Say("autoplay: no level loaded after " + Seconds(waitingFrames_) + " s");
            finished_ = true;
        }
        return;
    case Stage::Loading:
        if (manager->IsLevelLoaded() && manager->LastScene() == scene_) StartLevel(*manager);
        return;
    case Stage::Playing: {
        ++levelFrame_;
        const std::string outcome = Outcome();
        if (outcome == "won") {
            EndLevel(true, "");
        } else if (outcome == "failed") {
            EndLevel(false, "failed" + Progress());
        } else if (levelFrame_ >= frameLimit_) {
            EndLevel(false, "not won after " + Seconds(levelFrame_) + " s" + Progress());
        }
        return;
    }
    }
}

void Autoplay::StartLevel(Corvane::LevelManager& manager) {
    scene_ = manager.LastScene();
    levelIndex_ = IndexOf(manager, scene_);
    levelFrame_ = 0;
    frameLimit_ = kIdleFrames;
    stage_ = Stage::Playing;
    if (!solution_) {
        EndLevel(false, solutionError_.empty() ? "the level's loading was not seen" : solutionError_);
        return;
    }
    if (solution_->EndFrame()) {
        frameLimit_ = *solution_->EndFrame();
    } else if (!solution_->Frames().empty()) {
        frameLimit_ = solution_->Frames().back().frame + kSettleFrames;
    }
}

void Autoplay::EndLevel(bool won, const std::string& why) {
    ++played_;
    if (won) ++won_;
    const std::string head = "autoplay: level " + std::to_string(levelIndex_) + " " + scene_;
    Say(won ? head + " won in " + Seconds(levelFrame_) + " s" : head + " NOT won (" + why + ")");
    solution_.reset();

    Corvane::LevelManager* manager = Manager();
    const int next = levelIndex_ + 1;
    const bool enough = levelsToPlay_ && played_ >= *levelsToPlay_;
    if (enough || !manager || levelIndex_ < 0 || next >= manager->TotalLevels()) {
        finished_ = true;
        return;
    }
    scene_ = manager->levelsPreset->levels[static_cast<std::size_t>(next)].sceneName;
    levelIndex_ = next;
    stage_ = Stage::Loading;
    manager->UnloadCurrentAndLoad(next);
}

std::string Autoplay::Outcome() const {
    if (Corvane::LevelOutcome::IsWon()) return "won";
    if (Corvane::LevelOutcome::IsFailed()) return "failed";
    return "";
}

std::string Autoplay::Progress() const {
    auto* locations = Corvane::ManagerControllers::GetController<Corvane::LocationsController>();
    if (!locations) return "";
    return " at location " + std::to_string(locations->CurIndLocation);
}

void Autoplay::Report() const {
    Say("autoplay: " + std::to_string(won_) + "/" + std::to_string(played_) + " levels won");
}

} // namespace app
