#include "screens/lobby/played_level.h"

namespace Corvane {

PlayedLevel CurrentPlayedLevel(const LevelManager* aLevels, const SaveBox& aSaved) {
    const PlayedLevel saved{aSaved.levelIndex, aSaved.displayLevelIndex};
    if (!aLevels || !aLevels->IsLevelLoaded() || !aLevels->levelsPreset) return saved;
    const int total = aLevels->TotalLevels();
    if (aSaved.displayLevelIndex > total) return saved;
    const std::string scene = aLevels->LastScene();
    const auto& levels = aLevels->levelsPreset->levels;
    for (int i = 0; i < total; ++i) {
        if (levels[static_cast<std::size_t>(i)].sceneName != scene) continue;
        return i == aSaved.levelIndex ? saved : PlayedLevel{i, i + 1};
    }
    return saved;
}

} // namespace Corvane
