#pragma once
// A queue of steps run one at a time, once per frame, until each reports completion. Adding a
// step starts the manager; when the queue runs empty it stops, raises EventFinished and runs the
// OnComplete callback once. A cycled manager puts finished steps back at the end.
//   KivTaskManager::Do()->Task(WaitForDoor).Delay(0.5f).InstantTask(OpenChest);
#include <deque>
#include <functional>
#include <memory>

#include "framework/tasks/kiv_task.h"
#include "framework/tasks/task_binding.h"
#include "platform/flow/event.h"
#include "platform/flow/one_shot.h"

namespace Kivhold::Tasks {

class KivTaskManagerScenario;

enum class UpdateMode : int { Auto = 0, Manual = 1 };

class KivTaskManager : public std::enable_shared_from_this<KivTaskManager> {
    struct Passkey {};

public:
    explicit KivTaskManager(Passkey, bool aIsCycled) : IsCycled(aIsCycled) {}

    platform::Event<KivTaskManager*> EventFinished;
    bool IsCycled;
    bool IsPaused = false;

    static std::shared_ptr<KivTaskManager> Do(bool aIsCycled = false);
    // Made on first use, in the engine's root at priority -1.
    static KivTaskManagerScenario& Scenario();

    template <class F, class... Rest>
    KivTaskManager& Task(F aProcess, Rest... aRest) {
        auto bound = task_detail::Bind<bool>(std::move(aProcess), std::move(aRest)...);
        return Queue(std::make_shared<KivTask>(std::move(bound.call), bound.ignoreCycle), false);
    }
    template <class F, class... Rest>
    KivTaskManager& InstantTask(F aProcess, Rest... aRest) {
        auto bound = task_detail::Bind<void>(std::move(aProcess), std::move(aRest)...);
        return Queue(std::make_shared<KivInstantTask>(std::move(bound.call), bound.ignoreCycle), false);
    }
    template <class F, class... Rest>
    KivTaskManager& UrgentTask(F aProcess, Rest... aRest) {
        auto bound = task_detail::Bind<bool>(std::move(aProcess), std::move(aRest)...);
        return Queue(std::make_shared<KivTask>(std::move(bound.call), bound.ignoreCycle), true);
    }
    template <class F, class... Rest>
    KivTaskManager& UrgentInstantTask(F aProcess, Rest... aRest) {
        auto bound = task_detail::Bind<void>(std::move(aProcess), std::move(aRest)...);
        return Queue(std::make_shared<KivInstantTask>(std::move(bound.call), bound.ignoreCycle), true);
    }
    KivTaskManager& Delay(float aTime, bool aIgnoreCycle = false) { return Queue(MakeDelay(aTime, aIgnoreCycle), false); }
    KivTaskManager& UrgentDelay(float aTime, bool aIgnoreCycle = false) { return Queue(MakeDelay(aTime, aIgnoreCycle), true); }

    // One slot: a later call replaces the callback; it is cleared after it runs.
    KivTaskManager& OnComplete(std::function<void()> aCallback) {
        _completeDelegate.Set(std::move(aCallback));
        return *this;
    }

    KivTaskManager& SetUpdateMode(UpdateMode aMode);
    void Start();
    void Stop();
    // Stops and drops the queued steps; the current one stays.
    void Kill();
    // Abandons the current step at once.
    void Break();
    // Once per frame: by the scenario in Auto mode, by the owner in Manual mode.
    void Execute();

    bool IsStarted() const { return _isStarted; }
    int TaskCount() const { return static_cast<int>(_queue.size()); }
    UpdateMode GetUpdateMode() const { return _updateMode; }

private:
    KivTaskManager& Queue(std::shared_ptr<ITask> aTask, bool aUrgent);
    std::shared_ptr<ITask> MakeDelay(float aTime, bool aIgnoreCycle);
    void NextTask(bool aIgnoreCycle);

    platform::OneShot<> _completeDelegate;
    std::deque<std::shared_ptr<ITask>> _queue;
    std::shared_ptr<ITask> _currentTask;
    bool _isHasTask = false;
    float _delay = 0.0f;
    UpdateMode _updateMode = UpdateMode::Auto;
    bool _isStarted = false;

    static inline bool _isInitialized = false;
    static inline std::shared_ptr<KivTaskManagerScenario> _scenario;
};

} // namespace Kivhold::Tasks
