/*
 * Runs additive scene loads and unloads as coroutines that start a scene operation, poll it once a
 * frame and report through events and one-shot callbacks. The routines share _operation, _progress
 * and the stopwatch, so one call must be done with its operation before the next starts.
 * UnloadCurrentAndLoad keeps to that by starting its load from the finish-unloading event. The
 * routines update CurrentScene, HasScene and the history only after the operation has ended.
 */
#include "shell/level/level_loader.h"

#include "platform/base/culture.h"
#include "platform/base/format.h"
#include "platform/math/scalar.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_operation.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {
constexpr const char* kSender = "[LevelLoader]";
constexpr float kActivationProgress = 0.9f;
} // namespace

LevelLoader& LevelLoader::LoadScene(const std::string& aSceneName) {
    StartRoutine(LoadRoutine(aSceneName));
    return *this;
}

LevelLoader& LevelLoader::UnloadScene(const std::string& aSceneName) {
    StartRoutine(UnloadRoutine(aSceneName));
    return *this;
}

LevelLoader& LevelLoader::UnloadCurrentAndLoad(const std::string& aSceneName) {
    // The target is parked here because the finish-unloading event carries no word of it. The
    // handler is subscribed before the unload starts, while CurrentScene still names the scene to
    // remove.
    _nextScene = aSceneName;
    EventFinishUnloading.Add(Life(), this, &LevelLoader::UnloadedHandler);
    return UnloadScene(CurrentScene);
}

void LevelLoader::UnloadedHandler(const std::string&, float) {
    // Unsubscribes first, so a later plain UnloadScene does not load _nextScene again.
    EventFinishUnloading.Remove(this, &LevelLoader::UnloadedHandler);
    LoadScene(_nextScene);
}

LevelLoader& LevelLoader::OnBeginLoading(std::function<void()> aCallback) {
    _beginLoadingCallback.Set(std::move(aCallback));
    return *this;
}
// UnloadRoutine leaves this callback alone, so one set right after UnloadCurrentAndLoad waits
// through the unload and fires when the chained load succeeds.
LevelLoader& LevelLoader::OnFinishLoading(std::function<void()> aCallback) {
    _finishLoadingCallback.Set(std::move(aCallback));
    return *this;
}
LevelLoader& LevelLoader::OnBeginUnloading(std::function<void()> aCallback) {
    _beginUnloadingCallback.Set(std::move(aCallback));
    return *this;
}
LevelLoader& LevelLoader::OnFinishUnloading(std::function<void()> aCallback) {
    _finishUnloadingCallback.Set(std::move(aCallback));
    return *this;
}

void LevelLoader::RestartStopwatch() { _stopwatchStart = std::chrono::steady_clock::now(); }

double LevelLoader::ElapsedMilliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _stopwatchStart).count();
}

platform::Event<bool>& LevelLoader::EventHardWork() {
    // Built on the first call and shared by every loader, so a subscriber can connect before a
    // loader exists.
    static platform::Event<bool> event;
    return event;
}

// Both routines reset _progress to 0 before polling, so readings of 0, 0.4, 0.4 and 0.9 raise the
// event twice, with 0.4 and 0.9.
void LevelLoader::Poll(const std::string& aSceneName, SceneEvent& aProgressEvent) {
    const float progress = _operation->Progress();
    if (!platform::Approximately(progress, _progress)) {
        _progress = progress;
        aProgressEvent.Raise(aSceneName, _progress);
    }
    // Both routines start their operation with activation off, and this is where it is turned on.
    if (progress >= kActivationProgress) _operation->SetAllowActivation(true);
}

// The name is taken by value because the coroutine outlives the call: a reference could dangle
// after the first co_await.
platform::Routine LevelLoader::LoadRoutine(std::string aSceneName) {
    // Loading drops frames; a frame-rate watcher must not report them as critical.
    EventHardWork().Raise(true);
    A::Verbose("Start loading `" + aSceneName + "` scene.", kSender);
    RestartStopwatch();
    _progress = 0.0f;
    _beginLoadingCallback.Invoke();
    EventBeginLoading.Raise(aSceneName, 0.0f);

    platform::World& world = *GetWorld();
    _operation = world.Scenes().LoadAsync(aSceneName, platform::LoadMode::Additive);
    _operation->priority = static_cast<int>(loadThreadPriority);
    _operation->SetAllowActivation(false);
    const std::shared_ptr<platform::SceneOperation> operation = _operation;
    while (!operation->IsDone()) {
        Poll(aSceneName, EventProcessLoading);
        co_await platform::NextFrame();
    }
    if (operation->Failed()) {
        // Nothing was loaded: reporting the level as loaded would register nothing and lift the
        // cover over an empty world.
        A::Error("Can't load `" + aSceneName + "` scene: " + operation->Error(), kSender);
        // Cleared so it can't fire for a later load. This comes before EventFailLoading because a
        // handler may start another load, whose new callback must survive.
        _finishLoadingCallback.Clear();
        EventHardWork().Raise(false);
        EventFailLoading.Raise(aSceneName, operation->Error());
        co_return;
    }

    // HasScene and CurrentScene are not updated until this wait is over, so
    // LevelManager::IsLevelLoaded does not count the new scene yet.
    co_await platform::WaitSeconds(delayAfterSceneLoading);

    // Polling stops once the operation is done, so the final 1.0 has to be raised here.
    _progress = 1.0f;
    EventProcessLoading.Raise(aSceneName, 1.0f);
    CurrentScene = aSceneName;
    HasScene = true;
    scenesHistory.push_back(aSceneName);
    // The eleventh load drops the oldest name; the newest stays at the back, where
    // LevelManager::LastScene reads it.
    if (scenesHistory.size() > kHistorySize) scenesHistory.erase(scenesHistory.begin());

    // The time includes the wait above, not just the scene operation.
    A::Verbose(platform::Format(platform::CurrentCulture(), "Scene `{0}` loaded in {1} ms.", aSceneName,
                                ElapsedMilliseconds()),
               kSender);
    EventFinishLoading.Raise(CurrentScene, _progress);
    _finishLoadingCallback.Invoke();
    EventHardWork().Raise(false);
}

// The copy matters here too: UnloadCurrentAndLoad passes CurrentScene itself, which is cleared
// below before the name is logged.
platform::Routine LevelLoader::UnloadRoutine(std::string aSceneName) {
    EventHardWork().Raise(true);
    A::Verbose("Start unloading `" + aSceneName + "` scene.", kSender);
    RestartStopwatch();

    // This suspension returns control to the caller, who can then set the begin-unloading
    // callback. Without it the callback would be invoked before LevelManager had set it.
    co_await platform::WaitSeconds(0.1);

    _progress = 0.0f;
    _beginUnloadingCallback.Invoke();
    EventBeginUnloading.Raise(aSceneName, 0.0f);

    platform::World& world = *GetWorld();
    _operation = world.Scenes().UnloadAsync(aSceneName);
    _operation->priority = static_cast<int>(loadThreadPriority);
    _operation->SetAllowActivation(false);
    const std::shared_ptr<platform::SceneOperation> operation = _operation;
    while (!operation->IsDone()) {
        Poll(aSceneName, EventProcessUnloading);
        co_await platform::NextFrame();
    }

    _progress = 1.0f;
    EventProcessUnloading.Raise(aSceneName, 1.0f);
    HasScene = false;
    CurrentScene.clear();

    if (operation->Failed()) {
        // Nothing is loaded either way, so a chained load still goes ahead.
        A::Error("Can't unload `" + aSceneName + "` scene: " + operation->Error(), kSender);
    } else {
        A::Verbose(platform::Format(platform::CurrentCulture(), "Scene `{0}` unloaded in {1}ms.", aSceneName,
                                    ElapsedMilliseconds()),
                   kSender);
    }
    EventFinishUnloading.Raise(scenesHistory.empty() ? std::string() : scenesHistory.back(), _progress);
    _finishUnloadingCallback.Invoke();
    EventHardWork().Raise(false);
}

} // namespace Corvane
