#pragma once
// Which level is on screen, as the level list and the player count it. Usually the saved one;
// a run started on another level (`--level N`) plays that one and the saved progress stays.
#include "shell/level/level_manager.h"
#include "shell/save/save_box.h"

namespace Corvane {

struct PlayedLevel {
    int index = 0;   // in the level list
    int number = 1;  // what the screens show: the saved count for the saved level, else index + 1
};

// The saved level when no level scene is loaded, the loaded scene is not in the list, or the saved
// count has run past the list (random levels after the last one keep counting).
PlayedLevel CurrentPlayedLevel(const LevelManager* aLevels, const SaveBox& aSaved);

} // namespace Corvane
