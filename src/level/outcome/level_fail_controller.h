#pragma once
// Ends the level as lost: stops the location manager, saves the location the camera last
// arrived at for the restart, shows the game-over screen (which restarts the level by itself)
// and flashes the screen. Refuses once the level is won or lost.
#include <functional>

#include "level/active/active_object.h"

namespace Corvane {

class LevelFailController : public ActiveObject {
public:
    void Activate() override;

    // What a level shows before the game-over screen (a course's leaderboard): given the screen's
    // showing, to call when it is done. Empty: the screen comes at once.
    std::function<void(std::function<void()>)> BeforeScreen;
};

} // namespace Corvane
