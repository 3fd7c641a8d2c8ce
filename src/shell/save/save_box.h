#pragma once
// The player's progress: one record, every field its own preferences entry keyed by the field's
// name. Each screen keeps its own copy and reloads it before changing it (see SaveBoxLoader).
#include "framework/prefs/player_prefs_attribute.h"

#include <tuple>

namespace Corvane {

struct SaveBox {
    bool enableSounds = true;
    bool enableVibro = true;
    int levelIndex = 0;         // into the level list, 0-based
    int displayLevelIndex = 1;  // the number shown; keeps growing after the list wraps
    int coins = 0;
    int indLocation = 0;        // location to resume from inside the current level
    int leadboardPlace = 24;

    static constexpr auto PlayerPrefsFields() {
        using Kivhold::Prefs::PlayerPrefs;
        return std::tuple{
            PlayerPrefs("enableSounds", &SaveBox::enableSounds),
            PlayerPrefs("enableVibro", &SaveBox::enableVibro),
            PlayerPrefs("levelIndex", &SaveBox::levelIndex),
            PlayerPrefs("displayLevelIndex", &SaveBox::displayLevelIndex),
            PlayerPrefs("coins", &SaveBox::coins),
            PlayerPrefs("indLocation", &SaveBox::indLocation),
            PlayerPrefs("leadboardPlace", &SaveBox::leadboardPlace),
        };
    }
};

} // namespace Corvane
