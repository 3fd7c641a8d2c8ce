#pragma once
// What the run does when a level cannot be loaded (a data-file error in it or in a prefab it
// places). Headless, nobody can pick another level, so the run ends with exit status 2. In a
// window the player sees the error as a toast and gets the last level that loaded back; with
// none to go back to the run ends with status 2 too.
#include <string>

#include "platform/flow/event.h"

namespace platform {
class World;
}

namespace Corvane {
class LevelLoader;
}

namespace app {

class LoadFailures {
public:
    static constexpr int kExitCode = 2;

    // After the boot scene is loaded: it listens to the boot scene's level loader.
    LoadFailures(platform::World& world, bool windowed);
    ~LoadFailures();
    LoadFailures(const LoadFailures&) = delete;
    LoadFailures& operator=(const LoadFailures&) = delete;

    bool RunMustEnd() const { return end_; }

private:
    void Failed(const std::string& scene, const std::string& why);

    platform::World& world_;
    bool windowed_;
    Corvane::LevelLoader* loader_ = nullptr;  // in the boot scene, which outlives the run
    platform::Subscription subscription_;
    bool end_ = false;
};

} // namespace app
