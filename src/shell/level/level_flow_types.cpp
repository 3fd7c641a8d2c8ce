/*
 * Describes the level preset, the loader and the manager to the type registry, so that authored
 * data can fill their fields and two of the manager's methods can be found by name. The first call
 * does the work in a static initialiser and later calls return at once.
 */
#include "shell/level/level_flow_types.h"

#include "platform/data/data_types.h"
#include "platform/scene/type_registry.h"
#include "shell/level/level_loader.h"
#include "shell/level/level_manager.h"
#include "shell/level/levels_preset.h"

namespace Corvane {

void RegisterLevelFlowTypes() {
    static const bool registered = [] {
        platform::RegisterDataTypes();
        auto& types = platform::TypeRegistry::Global();
        // Comes before LevelsPreset, whose levels field is a list of these records.
        types.AddRecordType<LevelItem>("LevelItem")
            .Field("sceneName", &LevelItem::sceneName)
            .Field("isAllowForRandomSelection", &LevelItem::isAllowForRandomSelection);
        types.AddAssetType<LevelsPreset>("LevelsPreset").Field("levels", &LevelsPreset::levels);
        // Registered ahead of LevelLoader, which has a field of this enum type.
        types.AddEnum<LoadThreadPriority>("LoadThreadPriority", {{LoadThreadPriority::Low, "Low"},
                                                                 {LoadThreadPriority::BelowNormal, "BelowNormal"},
                                                                 {LoadThreadPriority::Normal, "Normal"},
                                                                 {LoadThreadPriority::High, "High"}});
        types.AddComponentType<LevelLoader>("LevelLoader")
            .Field("loadThreadPriority", &LevelLoader::loadThreadPriority)
            .Field("delayAfterSceneLoading", &LevelLoader::delayAfterSceneLoading);
        // LoadLevel is overloaded for an index and for a scene name, so its address is ambiguous
        // without the cast, which picks the index version.
        types.AddComponentType<LevelManager>("LevelManager")
            .Field("levelsPreset", &LevelManager::levelsPreset)
            .Field("entityContainerName", &LevelManager::entityContainerName)
            .Field("setLoadedSceneAsActive", &LevelManager::setLoadedSceneAsActive)
            .Method("LoadLevel", static_cast<LevelManager& (LevelManager::*)(int)>(&LevelManager::LoadLevel))
            .Method("LoadRandom", &LevelManager::LoadRandom);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
