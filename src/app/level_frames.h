#pragma once
// The clock of a script whose frames count from its level ("framesFrom": "level") or from each
// location of it ("framesFrom": "location", as the shipped solutions do). Frame 1 is the first
// frame after the level has finished loading, or after the location became ready; the script's
// seed reseeds the random source when the level begins to load, as autoplay does, so a solution
// replays the same under --replay as under --autoplay.
#include <cstdint>
#include <span>

#include "app/location_ready.h"
#include "platform/flow/event.h"
#include "platform/input/input_script.h"

namespace platform {
class World;
}

namespace Corvane {
class LevelLoader;
}

namespace app {

class LevelFrames {
public:
    // After the boot scene is loaded: it listens to the boot scene's level loader. The script
    // outlives this clock.
    LevelFrames(platform::World& world, const platform::InputScript& script);
    ~LevelFrames();
    LevelFrames(const LevelFrames&) = delete;
    LevelFrames& operator=(const LevelFrames&) = delete;

    // After each frame. Says once when the level is won or failed, so a replay shows its end.
    void AfterFrame();
    // The script's events for the next frame: none until the level (or a location) is in.
    std::span<const platform::InputEvent> NextEvents() const;
    // The recorded end is reached (counted like the last section in a script of locations).
    bool Ended() const;

private:
    platform::World& world_;
    const platform::InputScript& script_;
    Corvane::LevelLoader* loader_ = nullptr;
    platform::Subscription loading_;
    bool reseeded_ = false;
    bool started_ = false;
    long count_ = 0;  // frames run since the level, or the current location, was in
    LocationReady locationReady_;
    const platform::InputScriptSection* section_ = nullptr;
    bool ended_ = false;
};

} // namespace app
