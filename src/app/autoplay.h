#pragma once
// --autoplay: plays the levels from the current one with the solutions shipped beside them
// (assets/levels/<scene>.solution.json), one line per level, and says how many were won.
// A solution's frames count from the first frame after its level has finished loading; its
// seed reseeds the random source when the level begins to load, before any of the level's
// objects draws from it, so a level plays the same wherever the run began. A solution split
// into location sections plays a location's section from the moment that location is ready
// (the camera has arrived and the core swings), so a level resumed at any location can still
// be won by the rest of its solution.
// A won level goes on as a player's does: the debriefing's claim button is tapped through the
// UI pointer path, and the game itself saves the coins and the next level and loads it. A level
// not won is left for the next one in the list.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/location_ready.h"
#include "platform/flow/event.h"
#include "platform/input/input_event.h"
#include "platform/input/input_script.h"

namespace platform {
class World;
}

namespace Corvane {
class UIButtonTrigger;
class LevelLoader;
class LevelManager;
}

namespace app {

class Autoplay {
public:
    // A level with no event left runs this long before it counts as not won.
    static constexpr long kIdleFrames = 30 * 60;
    // After the solution's last event, the level has this long to be won.
    static constexpr long kSettleFrames = 12 * 60;
    // How long a won level may take to offer its claim button, and to load the next level once
    // the button was tapped.
    static constexpr long kClaimFrames = 20 * 60;
    // A level that is not in this long after its load was asked for is given up on, and the run
    // with it (a level that fails to load never comes in).
    static constexpr long kLoadFrames = 30 * 60;
    // The claim button is tapped once it has stood still this long, as a player would.
    static constexpr long kClaimSettleFrames = 30;

    // levelsToPlay: stop after that many levels; otherwise play to the end of the list.
    // startLevel (--level N): saved as the level reached, so claiming its reward moves on to
    // N + 1 as it does for a player who got there.
    // After the boot scene is loaded: it listens to the boot scene's level loader.
    Autoplay(platform::World& world, std::filesystem::path assetsRoot, std::optional<int> levelsToPlay,
             std::optional<int> startLevel = std::nullopt);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // Appends the current level's scripted events for the frame about to run.
    void Feed(std::vector<platform::InputEvent>& events);
    // Watches the level after a frame: won, failed, out of time, the next one loaded.
    void AfterFrame();

    bool Finished() const { return finished_; }
    // 0 when every level played was won, 1 otherwise.
    int ExitCode() const { return played_ > 0 && won_ == played_ && !claimFailed_ && !gaveUp_ ? 0 : 1; }
    // Prints the summary line; the run calls it once, at its end.
    void Report() const;

private:
    enum class Stage { WaitingForLevel, Playing, Claiming, Loading };

    Corvane::LevelManager* Manager() const;
    void OnBeginLoading(const std::string& scene, float progress);
    void StartLevel(Corvane::LevelManager& manager);
    void EndLevel(bool won, const std::string& why);
    // Starts the section of a location that has just become ready.
    void WatchLocation();
    // The current level's state, as "won", "failed" or "" (still going).
    std::string Outcome() const;
    std::string Progress() const;
    void Claim();
    // The claim button's centre in screen pixels, when a tap there reaches it.
    std::optional<platform::Vector2> ClaimButtonPixel() const;
    std::optional<platform::Vector2> TappablePixel(const Corvane::UIButtonTrigger* button) const;
    bool BoardShowing() const;

    platform::World& world_;
    std::filesystem::path assetsRoot_;
    std::optional<int> levelsToPlay_;
    Stage stage_ = Stage::WaitingForLevel;
    Corvane::LevelLoader* loader_ = nullptr;  // in the boot scene, which outlives the run
    platform::Subscription loading_;
    std::optional<platform::InputScript> solution_;
    const platform::InputScriptSection* section_ = nullptr;  // inside solution_
    LocationReady locationReady_;
    int sectionLocation_ = -1;
    long sectionStart_ = 0;  // the level frame after which the section's frame 1 runs
    std::string solutionError_;
    int levelIndex_ = -1;
    std::string scene_;
    long levelFrame_ = 0;
    long waitingFrames_ = 0;
    long frameLimit_ = kIdleFrames;
    long claimFrames_ = 0;
    long claimStill_ = 0;
    std::optional<platform::Vector2> claimAt_;
    std::vector<platform::InputEvent> tap_;  // the claim tap, one event a frame
    bool tapped_ = false;
    bool nextLoading_ = false;
    bool claimFailed_ = false;
    bool gaveUp_ = false;  // a level never came in, or there are no levels
    int played_ = 0;
    int won_ = 0;
    bool finished_ = false;
};

} // namespace app
