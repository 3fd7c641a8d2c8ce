#include "screens/lobby/played_level.h"

#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"

namespace Corvane {

PlayedLevel CurrentPlayedLevel(const LevelManager* aLevels, const SaveBox& aSaved) {
    const PlayedLevel saved{aSaved.levelIndex, aSaved.displayLevelIndex};
    if (!aLevels || !aLevels->levelsPreset) return saved;
    const int total = aLevels->TotalLevels();
    if (aSaved.displayLevelIndex > total) return saved;
    // The newest loaded level scene: the manager only hears of a load after the level's first
    // frame, when the lobby has already greeted it.
    const platform::SceneManager& scenes = platform::World::Current().Scenes();
    const auto& levels = aLevels->levelsPreset->levels;
    for (std::size_t s = scenes.SceneCount(); s-- > 0;) {
        const std::string& scene = scenes.SceneAt(s).Name();
        for (int i = 0; i < total; ++i) {
            if (levels[static_cast<std::size_t>(i)].sceneName != scene) continue;
            return i == aSaved.levelIndex ? saved : PlayedLevel{i, i + 1};
        }
    }
    return saved;
}

} // namespace Corvane
