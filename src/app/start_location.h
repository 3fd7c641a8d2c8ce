#pragma once
// --location L: the first level played starts at location L, as a restart after a miss there
// does. The game resets the saved location when it starts, so the location is saved when that
// level begins to load, after the reset and before the level's locations read it.
#include "platform/flow/event.h"

namespace platform {
class World;
}

namespace Corvane {
class LevelLoader;
}

namespace app {

class StartLocation {
public:
    // After the boot scene is loaded: it listens to the boot scene's level loader.
    StartLocation(platform::World& world, int location);
    ~StartLocation();
    StartLocation(const StartLocation&) = delete;
    StartLocation& operator=(const StartLocation&) = delete;

private:
    Corvane::LevelLoader* loader_ = nullptr;  // in the boot scene, which outlives the run
    platform::Subscription loading_;
    int location_;
    bool saved_ = false;
};

} // namespace app
