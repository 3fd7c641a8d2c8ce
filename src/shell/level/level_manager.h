#pragma once
// Maps level indices to scene names through the authored LevelsPreset, loads and unloads levels
// through the LevelLoader on the same object, registers each loaded level's entities (the
// subtree of entityContainerName) with KivEngine, and picks weighted random levels.
#include <functional>
#include <string>
#include <vector>

#include "platform/data/asset_ref.h"
#include "platform/flow/event.h"
#include "platform/flow/one_shot.h"
#include "platform/scene/component.h"
#include "shell/level/levels_preset.h"

namespace Corvane {

class LevelLoader;

// One candidate of the random selection; weights live only for the run.
struct RandomLevelItem {
    int levelIndex = 0;
    float probability = 1.0f;
};

class LevelManager : public platform::Component {
public:
    platform::Event<> EventFinishLoading;

    // Authored.
    platform::AssetRef<LevelsPreset> levelsPreset;
    std::string entityContainerName = "Stage";
    bool setLoadedSceneAsActive = false;

    int TotalLevels() const;
    // The last name in the loader's history, or "".
    std::string LastScene() const;
    const std::vector<std::string>& ScenesHistory() const;
    bool IsLevelLoaded() const;

    // Loads without unloading anything. An index outside the list is a warning and no load.
    LevelManager& LoadLevel(int aLevelIndex);
    LevelManager& LoadLevel(const std::string& aLevelName);
    LevelManager& UnloadCurrentAndLoad(int aLevelIndex);
    LevelManager& UnloadCurrentAndLoad(const std::string& aLevelName);
    LevelManager& UnloadLevel(const std::string& aLevelName);
    // After a level failed to load: loads the last level that did, unless one is still in.
    // False when there was none to go back to.
    bool LoadPreviousLevel();
    LevelManager& LoadRandom();
    LevelManager& UnloadCurrentAndLoadRandom();

    // One-shot; a new one replaces one that has not fired.
    LevelManager& OnLoaded(std::function<void()> aCallback);
    LevelManager& OnUnloaded(std::function<void()> aCallback);

    // The next random level index (weights age by 0.05 per pick; the pick drops to 0).
    int SelectRandomLevel();
    const std::vector<RandomLevelItem>& RandomLevels() const { return _randomLevels; }

protected:
    void OnCreated() override;

private:
    // False (after the assertion) when no preset is set.
    bool CheckPreset() const;
    void FinishLoading(const std::string& aLevelName);
    void BeginUnloading();
    void InitRandomLevels();

    std::vector<RandomLevelItem> _randomLevels;
    bool _randomLevelsReady = false;
    LevelLoader* _loader = nullptr;  // a sibling component: lives as long as this one's object
    platform::OneShot<> _loadedCallback;
    platform::OneShot<> _unloadedCallback;
};

} // namespace Corvane
