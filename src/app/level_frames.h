#pragma once
// The clock of a script whose frames count from its level ("framesFrom": "level", as the
// shipped solutions do): frame 1 is the first frame after the level has finished loading, and
// the script's seed reseeds the random source when the level begins to load, as autoplay does,
// so a solution replays the same under --replay as under --autoplay.
#include <cstdint>

#include "platform/flow/event.h"

namespace platform {
class World;
}

namespace Corvane {
class LevelLoader;
}

namespace app {

class LevelFrames {
public:
    // After the boot scene is loaded: it listens to the boot scene's level loader.
    LevelFrames(platform::World& world, std::uint32_t seed);
    ~LevelFrames();
    LevelFrames(const LevelFrames&) = delete;
    LevelFrames& operator=(const LevelFrames&) = delete;

    // After each frame. Says once when the level is won or failed, so a replay shows its end.
    void AfterFrame();
    // The script frame the next frame plays; 0 (no events) until the level is in.
    long NextFrame() const { return started_ ? count_ + 1 : 0; }
    // Script frames played so far.
    long FramesRun() const { return started_ ? count_ : 0; }

private:
    platform::World& world_;
    std::uint32_t seed_;
    Corvane::LevelLoader* loader_ = nullptr;
    platform::Subscription loading_;
    bool reseeded_ = false;
    bool started_ = false;
    long count_ = 0;
    bool ended_ = false;
};

} // namespace app
