#include "app/level_frames.h"

#include "level/outcome/level_outcome.h"
#include "platform/log/console.h"
#include "platform/math/random.h"
#include "platform/scene/world.h"
#include "shell/level/level_loader.h"
#include "shell/level/level_manager.h"

namespace app {

LevelFrames::LevelFrames(platform::World& world, std::uint32_t seed) : world_(world), seed_(seed) {
    loader_ = world_.FindFirst<Corvane::LevelLoader>();
    if (loader_)
        loading_ = loader_->EventBeginLoading.Add([this](const std::string&, float) {
            // Only the level the frames count from; later levels draw on as they come.
            if (reseeded_) return;
            reseeded_ = true;
            platform::Random::Shared().Reseed(seed_);
        });
}

LevelFrames::~LevelFrames() {
    if (loader_) loader_->EventBeginLoading.Remove(loading_);
}

void LevelFrames::AfterFrame() {
    if (started_) {
        ++count_;
        const bool won = Corvane::LevelOutcome::IsWon();
        if (!ended_ && (won || Corvane::LevelOutcome::IsFailed())) {
            ended_ = true;
            platform::console::Log(std::string("Replay: the level was ") + (won ? "won" : "failed") + " at frame " +
                                   std::to_string(count_) + " of the script.");
        }
        return;
    }
    const Corvane::LevelManager* manager = world_.FindFirst<Corvane::LevelManager>();
    started_ = manager && manager->IsLevelLoaded();
}

} // namespace app
