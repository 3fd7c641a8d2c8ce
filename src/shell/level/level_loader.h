#pragma once
// Loads level scenes additively over the boot scene and unloads them again, polling the scene
// operation once a frame. Each routine runs its first step inside the call, so a begin-loading
// callback must be set before LoadScene, while the finish callbacks and the begin-unloading
// callback may be set right after the call.
//
//   loader.LoadScene("Level_01").OnFinishLoading([] { ... });
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/flow/event.h"
#include "platform/flow/one_shot.h"
#include "platform/flow/routine.h"
#include "platform/scene/component.h"
#include "shell/level/load_thread_priority.h"

namespace platform {
class SceneOperation;
}

namespace Corvane {

class LevelLoader : public platform::Component {
public:
    using SceneEvent = platform::Event<const std::string&, float>;

    SceneEvent EventBeginLoading;
    SceneEvent EventProcessLoading;
    SceneEvent EventFinishLoading;
    SceneEvent EventBeginUnloading;
    SceneEvent EventProcessUnloading;
    SceneEvent EventFinishUnloading;
    // A level that could not be loaded: its name and why. Nothing of it is in the world, and
    // its finish-loading callback is dropped.
    platform::Event<const std::string&, const std::string&> EventFailLoading;
    // Loads and unloads drop frames: raised with true when one begins and false when it ends,
    // so a frame-rate watcher can look away without the loader knowing it (the game connects
    // them). Every begin is followed by one end.
    static platform::Event<bool>& EventHardWork();

    // Authored.
    LoadThreadPriority loadThreadPriority = LoadThreadPriority::Low;
    float delayAfterSceneLoading = 0.25f;  // scaled seconds the new level runs before it counts as loaded

    static constexpr std::size_t kHistorySize = 10;
    std::vector<std::string> scenesHistory;  // most recent last

    std::string CurrentScene;
    bool HasScene = false;

    LevelLoader& LoadScene(const std::string& aSceneName);
    LevelLoader& UnloadScene(const std::string& aSceneName);
    // Unloads CurrentScene, then loads aSceneName.
    LevelLoader& UnloadCurrentAndLoad(const std::string& aSceneName);

    LevelLoader& OnBeginLoading(std::function<void()> aCallback);
    LevelLoader& OnFinishLoading(std::function<void()> aCallback);
    LevelLoader& OnBeginUnloading(std::function<void()> aCallback);
    LevelLoader& OnFinishUnloading(std::function<void()> aCallback);

private:
    platform::Routine LoadRoutine(std::string aSceneName);
    platform::Routine UnloadRoutine(std::string aSceneName);
    // Raises aProgressEvent when the operation's progress moved; opens the activation gate at 0.9.
    void Poll(const std::string& aSceneName, SceneEvent& aProgressEvent);
    void UnloadedHandler(const std::string& aSceneName, float aProgress);
    void RestartStopwatch();
    double ElapsedMilliseconds() const;

    std::shared_ptr<platform::SceneOperation> _operation;
    std::chrono::steady_clock::time_point _stopwatchStart;
    std::string _nextScene;
    float _progress = 0.0f;
    platform::OneShot<> _beginLoadingCallback;
    platform::OneShot<> _finishLoadingCallback;
    platform::OneShot<> _beginUnloadingCallback;
    platform::OneShot<> _finishUnloadingCallback;
};

} // namespace Corvane
