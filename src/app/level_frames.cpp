/*
 * Turns the run's frames into frame numbers of a replayed script. The loader's begin-loading event
 * reseeds the random sources once, AfterFrame starts and advances count_, and NextEvents and Ended
 * only read that state. AfterFrame therefore has to run exactly once per frame, after that frame's
 * events were fetched.
 */
#include "app/level_frames.h"

#include "level/outcome/level_outcome.h"
#include "platform/log/console.h"
#include "platform/math/random.h"
#include "platform/scene/world.h"
#include "shell/level/level_loader.h"
#include "shell/level/level_manager.h"

namespace app {

LevelFrames::LevelFrames(platform::World& world, const platform::InputScript& script) : world_(world), script_(script) {
    loader_ = world_.FindFirst<Corvane::LevelLoader>();
    if (loader_)
        loading_ = loader_->EventBeginLoading.Add([this](const std::string&, float) {
            // A reload (a fail) starts its locations again.
            locationReady_.Reset();
            section_ = nullptr;
            // Only the level the frames count from; later levels draw on as they come.
            if (reseeded_) return;
            reseeded_ = true;
            platform::Random::Shared().Reseed(script_.Header().seed);
            platform::Random::ForLooks().Reseed(script_.Header().seed);
        });
}

LevelFrames::~LevelFrames() {
    // The handler captures this, so it must not outlive the object; the loader must still exist
    // here.
    if (loader_) loader_->EventBeginLoading.Remove(loading_);
}

void LevelFrames::AfterFrame() {
    if (!started_) {
        const Corvane::LevelManager* manager = world_.FindFirst<Corvane::LevelManager>();
        started_ = manager && manager->IsLevelLoaded();
        // The frame that finds the level loaded is not counted: count_ stays 0, and the next frame
        // gets the events of frame 1.
        return;
    }
    ++count_;
    if (script_.Header().framesFrom == platform::ScriptFrames::FromLocation) {
        if (const std::optional<int> ready = locationReady_.Poll()) {
            section_ = script_.Section(*ready);
            // Undoes the increment above, so the frame after this one is the location's frame 1.
            count_ = 0;
            if (!section_)
                platform::console::Log("Replay: the script has no section for location " + std::to_string(*ready) + ".");
        }
    }
    const bool won = Corvane::LevelOutcome::IsWon();
    // ended_ only keeps the message from repeating; Ended does not look at it.
    if (!ended_ && (won || Corvane::LevelOutcome::IsFailed())) {
        ended_ = true;
        platform::console::Log(std::string("Replay: the level was ") + (won ? "won" : "failed") + " at frame " +
                               std::to_string(count_) + " of the script.");
    }
}

std::span<const platform::InputEvent> LevelFrames::NextEvents() const {
    if (!started_) return {};
    if (script_.Header().framesFrom != platform::ScriptFrames::FromLocation) return script_.EventsAt(count_ + 1);
    return section_ ? platform::EventsIn(section_->frames, count_ + 1) : std::span<const platform::InputEvent>{};
}

bool LevelFrames::Ended() const {
    if (!started_ || !script_.EndFrame()) return false;
    if (script_.Header().framesFrom == platform::ScriptFrames::FromLocation) {
        // Ends in the last section only; a level that stops short of it ends by its outcome.
        if (!section_ || section_ != &script_.Sections().back()) return false;
    }
    // With an end frame of 300, this turns true once frame 300 has been played.
    return count_ >= *script_.EndFrame();
}

} // namespace app
