/*
 * Drives a run through the level list as a state machine that moves one step per frame. Feed
 * supplies the input for the coming frame, and AfterFrame then counts that frame and judges the
 * result, so the two must be called in turn. The loader's begin-loading event reads the level's
 * solution and reseeds the random sources before StartLevel sets the frame limit. A won level
 * passes through Claiming, where taps are queued for Feed, while a lost one asks the manager for
 * the next level directly. Both then wait in Loading until the expected scene is in.
 */
#include "app/autoplay.h"

#include <cstdio>
#include <string>

#include "level/outcome/level_outcome.h"
#include "level/locations/locations_controller.h"
#include "level/active/manager_controllers.h"
#include "platform/log/console.h"
#include "platform/math/random.h"
#include "platform/scene/world.h"
#include "platform/storage/storage_error.h"
#include "platform/ui/hit_area.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"
#include "screens/leaderboard/leadboard_view.h"
#include "screens/debriefing/debriefing_view.h"
#include "shell/save/save_box_loader.h"
#include "shell/level/level_loader.h"
#include "shell/level/level_manager.h"
#include "shell/level/levels_preset.h"

namespace app {
namespace {

void Say(const std::string& line) {
    // Plain lines on standard output, for people and scripts alike.
    std::fputs((line + "\n").c_str(), stdout);
    // Output to a pipe or file is buffered, so without the flush a script would see the lines
    // late.
    std::fflush(stdout);
}

std::string Seconds(long frames) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(frames) * platform::kInputScriptFrameTime);
    return text;
}

// Gives -1 when there is no preset or the scene isn't listed. EndLevel takes a negative index as
// having no next level.
int IndexOf(const Corvane::LevelManager& manager, const std::string& scene) {
    if (!manager.levelsPreset) return -1;
    const auto& levels = manager.levelsPreset->levels;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].sceneName == scene) return static_cast<int>(i);
    return -1;
}

} // namespace

Autoplay::Autoplay(platform::World& world, std::filesystem::path assetsRoot, std::optional<int> levelsToPlay,
                   std::optional<int> startLevel)
    : world_(world), assetsRoot_(std::move(assetsRoot)), levelsToPlay_(levelsToPlay) {
    // The saved box is loaded first so that its other fields are kept. The display index is one
    // higher: start level 4 is stored as 4 and shown as 5. A failed save is reported and the run
    // goes on.
    if (startLevel) {
        Corvane::SaveBox box = Corvane::SaveBoxLoader::Load();
        box.levelIndex = *startLevel;
        box.displayLevelIndex = *startLevel + 1;
        try {
            Corvane::SaveBoxLoader::Write(box);
        } catch (const platform::StorageError& error) {
            Say(std::string("autoplay: can't save the start level: ") + error.what());
        }
    }
    // Without a loader no solution is ever read, and StartLevel then ends the level as not won.
    loader_ = world_.FindFirst<Corvane::LevelLoader>();
    if (loader_)
        loading_ = loader_->EventBeginLoading.Add(
            [this](const std::string& scene, float progress) { OnBeginLoading(scene, progress); });
}

// The callback holds this object's pointer, so it must not stay subscribed after destruction.
Autoplay::~Autoplay() {
    if (loader_) loader_->EventBeginLoading.Remove(loading_);
}

void Autoplay::OnBeginLoading(const std::string& scene, float) {
    // Only a load that follows the claim tap counts as the game moving on. Taking its scene name
    // here lets the Loading stage recognise the level when it arrives.
    if (stage_ == Stage::Claiming && tapped_) {
        nextLoading_ = true;
        scene_ = scene;
    }
    // The old solution goes first, so a missing or unreadable file can't leave the last level's
    // input in play. section_ points into it and has to be cleared with it.
    solution_.reset();
    section_ = nullptr;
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
    platform::Random::ForLooks().Reseed(solution_->Header().seed);
}

Corvane::LevelManager* Autoplay::Manager() const { return world_.FindFirst<Corvane::LevelManager>(); }

void Autoplay::Feed(std::vector<platform::InputEvent>& events) {
    // Press and release go out in successive frames, one event per call.
    if (stage_ == Stage::Claiming && !tap_.empty()) {
        events.push_back(tap_.front());
        tap_.erase(tap_.begin());
        return;
    }
    if (stage_ != Stage::Playing || !solution_) return;
    // levelFrame_ counts finished frames, so the coming one is one higher. If a section became
    // ready after frame 100, the next call asks for 100 + 1 - 100, its frame 1. Until a location
    // is ready, a solution with sections feeds nothing.
    const std::span<const platform::InputEvent> scripted =
        solution_->Sections().empty() ? solution_->EventsAt(levelFrame_ + 1)
        : section_                    ? platform::EventsIn(section_->frames, levelFrame_ + 1 - sectionStart_)
                                      : std::span<const platform::InputEvent>{};
    for (const platform::InputEvent& event : scripted) events.push_back(event);
}

// Called only while a solution with sections is loaded, which is why solution_ is used unchecked.
void Autoplay::WatchLocation() {
    const std::optional<int> ready = locationReady_.Poll();
    if (!ready) return;
    sectionLocation_ = *ready;
    sectionStart_ = levelFrame_;
    section_ = solution_->Section(sectionLocation_);
    if (!section_) {
        EndLevel(false, "the solution has no section" + Progress());
        return;
    }
    const bool last = section_ == &solution_->Sections().back();
    // Limits inside a section count from its start. A section that starts at frame 500 with its
    // last event at 200 gets 500 + 200 + 720 = 1420. Only the last section can use the solution's
    // own end frame.
    frameLimit_ = levelFrame_ + (last && solution_->EndFrame()   ? *solution_->EndFrame()
                                 : section_->frames.empty()      ? kIdleFrames
                                                                 : section_->frames.back().frame + kSettleFrames);
}

void Autoplay::AfterFrame() {
    if (finished_) return;
    Corvane::LevelManager* manager = Manager();
    if (!manager) {
        Say("autoplay: the boot scene has no LevelManager, so there are no levels to play");
        gaveUp_ = true;
        finished_ = true;
        return;
    }
    switch (stage_) {
    case Stage::WaitingForLevel:
        if (manager->IsLevelLoaded()) {
            StartLevel(*manager);
        } else if (++waitingFrames_ > kLoadFrames) {
            Say("autoplay: no level loaded after " + Seconds(waitingFrames_) + " s; giving up");
            gaveUp_ = true;
            finished_ = true;
        }
        return;
    case Stage::Claiming:
        Claim();
        return;
    case Stage::Loading:
        // Being loaded isn't enough, since the manager may still report the previous level; the
        // scene name must match too.
        if (manager->IsLevelLoaded() && manager->LastScene() == scene_) {
            StartLevel(*manager);
        } else if (++waitingFrames_ > kLoadFrames) {
            Say("autoplay: level " + std::to_string(levelIndex_) + " " + scene_ + " not loaded after " +
                Seconds(waitingFrames_) + " s; giving up");
            gaveUp_ = true;
            finished_ = true;
        }
        return;
    case Stage::Playing: {
        // The frame is counted before it is judged, and the outcome is read before the limit, so a
        // win on the very last frame still counts.
        ++levelFrame_;
        const std::string outcome = Outcome();
        if (outcome == "won") {
            EndLevel(true, "");
        } else if (outcome == "failed") {
            EndLevel(false, "failed" + Progress());
        } else if (levelFrame_ >= frameLimit_) {
            EndLevel(false, "not won after " + Seconds(levelFrame_) + " s" + Progress());
        } else if (solution_ && !solution_->Sections().empty()) {
            WatchLocation();
        }
        return;
    }
    }
}

void Autoplay::StartLevel(Corvane::LevelManager& manager) {
    waitingFrames_ = 0;
    scene_ = manager.LastScene();
    levelIndex_ = IndexOf(manager, scene_);
    levelFrame_ = 0;
    // This limit stays for a solution with no events, and for one with sections until its first
    // location is ready.
    frameLimit_ = kIdleFrames;
    section_ = nullptr;
    sectionLocation_ = -1;
    locationReady_.Reset();
    sectionStart_ = 0;
    stage_ = Stage::Playing;
    // A level without a solution is ended at once as not won, and the run moves on to the next.
    if (!solution_) {
        EndLevel(false, solutionError_.empty() ? "the level's loading was not seen" : solutionError_);
        return;
    }
    if (!solution_->Sections().empty()) {
        // Each section sets the limit when its location becomes ready.
    } else if (solution_->EndFrame()) {
        frameLimit_ = *solution_->EndFrame();
    } else if (!solution_->Frames().empty()) {
        frameLimit_ = solution_->Frames().back().frame + kSettleFrames;
    }
}

void Autoplay::EndLevel(bool won, const std::string& why) {
    ++played_;
    if (won) ++won_;
    const std::string head = "autoplay: level " + std::to_string(levelIndex_) + " " + scene_;
    // The reason may be a reference to solutionError_, which the next load clears, so it is
    // printed before that load is asked for.
    Say(won ? head + " won in " + Seconds(levelFrame_) + " s" : head + " NOT won (" + why + ")");
    section_ = nullptr;
    solution_.reset();

    if (won) {
        // The game moves on by itself once the reward is claimed.
        stage_ = Stage::Claiming;
        claimFrames_ = 0;
        claimStill_ = 0;
        claimAt_.reset();
        tap_.clear();
        tapped_ = false;
        nextLoading_ = false;
        return;
    }
    Corvane::LevelManager* manager = Manager();
    const int next = levelIndex_ + 1;
    const bool enough = levelsToPlay_ && played_ >= *levelsToPlay_;
    // With 5 levels, losing index 4 gives next = 5 and ends the run.
    if (enough || !manager || levelIndex_ < 0 || next >= manager->TotalLevels()) {
        finished_ = true;
        return;
    }
    // Scene, index and stage are set before the load is requested, so a loading event raised
    // within that call already finds them in place.
    scene_ = manager->levelsPreset->levels[static_cast<std::size_t>(next)].sceneName;
    levelIndex_ = next;
    stage_ = Stage::Loading;
    waitingFrames_ = 0;
    manager->UnloadCurrentAndLoad(next);
}

void Autoplay::Claim() {
    if (nextLoading_) {
        // The reward and the next level are saved by now.
        Corvane::LevelManager* manager = Manager();
        const bool enough = levelsToPlay_ && played_ >= *levelsToPlay_;
        // levelIndex_ still holds the level just won. If that was a later one and the scene now
        // loading is the first in the list, the game has started over and the run is done.
        const bool wrapped = manager && !manager->levelsPreset->levels.empty() &&
                             scene_ == manager->levelsPreset->levels.front().sceneName && levelIndex_ > 0;
        if (enough || wrapped) {
            finished_ = true;
            return;
        }
        stage_ = Stage::Loading;
        waitingFrames_ = 0;
        return;
    }
    // One count covers both the wait for the button and the wait for the load after the tap;
    // tapped_ decides which message is printed.
    if (++claimFrames_ > kClaimFrames) {
        Say(tapped_ ? "autoplay: claiming the reward of level " + std::to_string(levelIndex_) + " loaded no level"
                    : "autoplay: level " + std::to_string(levelIndex_) + " offered no claim button to tap");
        claimFailed_ = true;
        finished_ = true;
        return;
    }
    if (tapped_) return;
    const std::optional<platform::Vector2> at = ClaimButtonPixel();
    if (!at) {
        claimStill_ = 0;
        claimAt_.reset();
        return;
    }
    // Compares with the previous frame only. The first sighting counts as 0, so the tap comes
    // after 30 further frames that each moved less than half a pixel. A larger move or a lost
    // button starts the count again.
    const bool still = claimAt_ && (*at - *claimAt_).Magnitude() < 0.5f;
    claimStill_ = still ? claimStill_ + 1 : 0;
    claimAt_ = at;
    if (claimStill_ < kClaimSettleFrames) return;
    tap_ = {platform::InputEvent::Pointer(platform::InputEventType::PointerDown, *at),
            platform::InputEvent::Pointer(platform::InputEventType::PointerUp, *at)};
    // The leaderboard's next only leads to the debriefing, whose claim is still to come.
    tapped_ = !BoardShowing();
    // After a tap on the leaderboard, the next button has to stand still for the full time as
    // well.
    claimStill_ = 0;
    claimAt_.reset();
}

std::optional<platform::Vector2> Autoplay::ClaimButtonPixel() const {
    // A course shows the leaderboard before the debriefing: its next button comes first.
    if (BoardShowing()) return TappablePixel(world_.FindFirst<Corvane::LeadboardView>()->btnNext.Get());
    const Corvane::DebriefingView* view = world_.FindFirst<Corvane::DebriefingView>();
    return TappablePixel(view ? view->btnClaim.Get() : nullptr);
}

// Asks whether its next button can be tapped, so a leaderboard that exists but is hidden or
// covered doesn't count. A true result also means the view was found, which ClaimButtonPixel
// relies on.
bool Autoplay::BoardShowing() const {
    const Corvane::LeadboardView* board = world_.FindFirst<Corvane::LeadboardView>();
    return board && TappablePixel(board->btnNext.Get()).has_value();
}

std::optional<platform::Vector2> Autoplay::TappablePixel(const Corvane::UIButtonTrigger* button) const {
    if (!button || !button->Object().ActiveInHierarchy() || button->IsDisabled() || button->IsLoading()) return {};
    const platform::Widget* widget = button->Object().Get<platform::Widget>();
    const platform::UiRoot* root = widget ? widget->Root() : nullptr;
    const platform::UiCamera* camera = world_.FindFirst<platform::UiCamera>();
    // A button that is still fading in isn't tapped yet.
    if (!root || !camera || widget->FinalAlpha() < 0.99f) return {};
    const platform::Rect rect = widget->UiRect();
    const platform::Vector2 pixel =
        root->Space().UiToPixel({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f});
    // Only where a tap reaches the button, not something drawn over it.
    const platform::UiHitArea* hit = camera->HitTest(pixel);
    // The topmost hit area at the button's centre must belong to the button, otherwise the tap
    // would land on something else.
    if (!hit || !hit->Object().IsChildOf(button->Object())) return {};
    return pixel;
}

std::string Autoplay::Outcome() const {
    if (Corvane::LevelOutcome::IsWon()) return "won";
    if (Corvane::LevelOutcome::IsFailed()) return "failed";
    return "";
}

// Starts with a space because it is appended to a reason, as in "failed at location 2". Without a
// locations controller it adds nothing.
std::string Autoplay::Progress() const {
    auto* locations = Corvane::ManagerControllers::GetController<Corvane::LocationsController>();
    if (!locations) return "";
    return " at location " + std::to_string(locations->CurIndLocation);
}

void Autoplay::Report() const {
    Say("autoplay: " + std::to_string(won_) + "/" + std::to_string(played_) + " levels won");
}

} // namespace app
