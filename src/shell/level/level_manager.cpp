/*
 * Turns level indices and random picks into scene names, hands them to the sibling LevelLoader and
 * keeps KivEngine in step with the scene that is loaded. The index overloads check the preset and
 * range, then go through the name overloads, which hook FinishLoading and BeginUnloading to the
 * loader's one-shot callbacks. Those two add or remove the level's entities, then tell this
 * class's own listeners. Random picks keep their weights in _randomLevels, built on first use.
 */
#include "shell/level/level_manager.h"

#include "framework/core/kiv_engine.h"
#include "framework/utils/kiv_random.h"
#include "platform/base/format.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "shell/level/level_loader.h"
#include "shell/log/log.h"

namespace Corvane {

using Kivhold::Core::KivEngine;

namespace {
constexpr const char* kSender = "[LevelManager]";
// Gives ScenesHistory something lasting to return by reference when there is no loader.
const std::vector<std::string> kNoHistory;
} // namespace

void LevelManager::OnCreated() {
    // When this is null, the loading and unloading methods return without doing anything, and
    // IsLevelLoaded stays false.
    _loader = Object().Get<LevelLoader>();
    A::Assert(_loader == nullptr, "The LevelLoader component is required on the same object.", kSender, this);
}

bool LevelManager::CheckPreset() const {
    A::Assert(!levelsPreset, "LevelsPreset is not setted!", kSender);
    return static_cast<bool>(levelsPreset);
}

int LevelManager::TotalLevels() const {
    if (!CheckPreset()) return 0;
    return static_cast<int>(levelsPreset->levels.size());
}

std::string LevelManager::LastScene() const {
    const std::vector<std::string>& history = ScenesHistory();
    return history.empty() ? std::string() : history.back();
}

const std::vector<std::string>& LevelManager::ScenesHistory() const {
    return _loader ? _loader->scenesHistory : kNoHistory;
}

bool LevelManager::IsLevelLoaded() const { return _loader && _loader->HasScene; }

LevelManager& LevelManager::LoadLevel(int aLevelIndex) {
    if (!CheckPreset()) return *this;
    const auto& levels = levelsPreset->levels;
    // The size is cast to int so that a negative index is compared as negative. With three levels,
    // 0 to 2 pass, while -1 and 3 end in the warning.
    if (aLevelIndex >= 0 && aLevelIndex < static_cast<int>(levels.size()))
        return LoadLevel(levels[static_cast<std::size_t>(aLevelIndex)].sceneName);
    A::Warning(platform::Format("Index of level out of bounds ({0}).", aLevelIndex), kSender);
    return *this;
}

LevelManager& LevelManager::UnloadCurrentAndLoad(int aLevelIndex) {
    if (!CheckPreset()) return *this;
    const auto& levels = levelsPreset->levels;
    if (aLevelIndex >= 0 && aLevelIndex < static_cast<int>(levels.size()))
        return UnloadCurrentAndLoad(levels[static_cast<std::size_t>(aLevelIndex)].sceneName);
    A::Warning(platform::Format("Index of level out of bounds ({0}).", aLevelIndex), kSender);
    return *this;
}

LevelManager& LevelManager::LoadLevel(const std::string& aLevelName) {
    if (!_loader) return *this;  // asserted when created
    // The callback runs frames later, so it holds a handle it can test instead of a bare this, and
    // its own copy of the name. If the load fails, the loader drops the callback and FinishLoading
    // does not run.
    platform::Handle<LevelManager> self(this);
    _loader->LoadScene(aLevelName).OnFinishLoading([self, aLevelName] {
        if (LevelManager* manager = self.Get()) manager->FinishLoading(aLevelName);
    });
    return *this;
}

LevelManager& LevelManager::UnloadCurrentAndLoad(const std::string& aLevelName) {
    if (!_loader) return *this;
    platform::Handle<LevelManager> self(this);
    // Set after the call: the unload waits before its begin callback, and the load comes later.
    _loader->UnloadCurrentAndLoad(aLevelName)
        .OnBeginUnloading([self] {
            if (LevelManager* manager = self.Get()) manager->BeginUnloading();
        })
        .OnFinishLoading([self, aLevelName] {
            if (LevelManager* manager = self.Get()) manager->FinishLoading(aLevelName);
        });
    return *this;
}

LevelManager& LevelManager::UnloadLevel(const std::string& aLevelName) {
    if (!_loader) return *this;
    platform::Handle<LevelManager> self(this);
    // Setting the callback after the call works because the unload routine waits before invoking
    // it.
    _loader->UnloadScene(aLevelName).OnBeginUnloading([self] {
        if (LevelManager* manager = self.Get()) manager->BeginUnloading();
    });
    return *this;
}

// True means a level is in or a load was started, not that the load succeeded. If A was unloaded
// and B then failed, the history still ends in A, because failed loads are not recorded, so A is
// loaded again.
bool LevelManager::LoadPreviousLevel() {
    if (IsLevelLoaded()) return true;
    const std::string previous = LastScene();
    if (previous.empty()) return false;
    LoadLevel(previous);
    return true;
}

// Called from the loader's finish callback, which comes after the loader's own EventFinishLoading.
// Code that needs the level's entities in the engine should listen to this class's event or use
// OnLoaded, both raised last here.
void LevelManager::FinishLoading(const std::string& aLevelName) {
    if (platform::World* world = GetWorld()) {
        if (setLoadedSceneAsActive) world->Scenes().SetActiveScene(aLevelName);
        // A level's physics must not depend on the levels played before it.
        world->GetTime().RestartStepPhase();
    }
    KivEngine::AddEntitiesFromHierarchy(entityContainerName);
    KivEngine::Initialize();
    EventFinishLoading.Raise();
    _loadedCallback.Invoke();
}

void LevelManager::BeginUnloading() {
    // The level's entities leave the engine before its scene starts to unload.
    KivEngine::RemoveEntitiesFromHierarchy(entityContainerName);
    KivEngine::Cleanup();
    // The OnUnloaded callback fires here, after the engine cleanup but before the loader asks for
    // the scene to be unloaded.
    _unloadedCallback.Invoke();
}

LevelManager& LevelManager::OnLoaded(std::function<void()> aCallback) {
    _loadedCallback.Set(std::move(aCallback));
    return *this;
}

LevelManager& LevelManager::OnUnloaded(std::function<void()> aCallback) {
    _unloadedCallback.Set(std::move(aCallback));
    return *this;
}

void LevelManager::InitRandomLevels() {
    if (_randomLevelsReady || !CheckPreset()) return;
    // Set only once a preset was found, so a call without one can be retried later. After that the
    // list is not rebuilt, even if the preset changes.
    _randomLevelsReady = true;
    const auto& levels = levelsPreset->levels;
    // Stores the index into the preset, not the position among the candidates: if only levels 0
    // and 2 are allowed, the items hold 0 and 2.
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].isAllowForRandomSelection) _randomLevels.push_back({static_cast<int>(i), 1.0f});
}

// Lays the weights end to end and takes the item whose range holds r. With weights 1, 1, 1 and r =
// 1.4, the second range, 1 to 2, is chosen, and the weights become 1.05, 0, 1.05. A lone candidate
// is picked again even though its weight is then 0, because chosen starts at the last item.
int LevelManager::SelectRandomLevel() {
    InitRandomLevels();
    // Without candidates, LoadRandom falls back to level 0, whether or not it is allowed for
    // random selection.
    if (_randomLevels.empty()) return 0;
    float total = 0.0f;
    for (const RandomLevelItem& item : _randomLevels) total += item.probability;
    const float r = Kivhold::Utils::KivRandom::Range(0.0f, total);

    // The sums are made in the same order as the total, so the last range always ends at it.
    std::size_t chosen = _randomLevels.size() - 1;
    float start = 0.0f;
    for (std::size_t i = 0; i < _randomLevels.size(); ++i) {
        const float end = start + _randomLevels[i].probability;
        // Both ends count, so an r exactly on a shared border goes to the earlier item.
        if (start <= r && r <= end) {
            chosen = i;
            break;
        }
        start = end;
    }
    // The weights age before the pick is zeroed, so the pick ends at 0 and not 0.05. It regains
    // its first 0.05 only after the next selection has been drawn.
    for (RandomLevelItem& item : _randomLevels) item.probability += 0.05f;
    _randomLevels[chosen].probability = 0.0f;
    return _randomLevels[chosen].levelIndex;
}

LevelManager& LevelManager::LoadRandom() { return LoadLevel(SelectRandomLevel()); }

LevelManager& LevelManager::UnloadCurrentAndLoadRandom() { return UnloadCurrentAndLoad(SelectRandomLevel()); }

} // namespace Corvane
