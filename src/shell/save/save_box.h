#pragma once
// The player's progress: one record, every field its own preferences entry keyed by the field's
// name. Each screen keeps its own copy and reloads it before changing it (see SaveBoxLoader).
#include "framework/prefs/player_prefs_attribute.h"

#include <algorithm>
#include <limits>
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

    // Adds a reward (or takes coins away); the count stops at the ends of int instead of
    // wrapping, so a full purse never turns negative.
    void AddCoins(int aAmount) {
        long long sum = static_cast<long long>(coins) + aAmount;
        coins = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }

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
