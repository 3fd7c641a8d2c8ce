/*
 * Runs queued steps one after another. Queue stores a step and starts the manager, Start registers
 * it with the shared scenario in Auto mode and takes the first step, and each Execute runs the
 * current step and moves on once it reports done. The end is noticed on the Execute after the last
 * step, when no current step is left. Being registered also keeps the manager alive, so in Auto
 * mode the caller need not hold it; in Manual mode the owner must.
 */
#include "framework/tasks/kiv_task_manager.h"

#include "framework/core/kiv_engine.h"
#include "framework/tasks/kiv_task_manager_scenario.h"
#include "platform/scene/world.h"

namespace Kivhold::Tasks {

std::shared_ptr<KivTaskManager> KivTaskManager::Do(bool aIsCycled) {
    return std::make_shared<KivTaskManager>(Passkey{}, aIsCycled);
}

KivTaskManagerScenario& KivTaskManager::Scenario() {
    if (!_isInitialized) {
        _scenario = Core::KivEngine::Add<KivTaskManagerScenario>(-1);
        _isInitialized = true;
    }
    return *_scenario;
}

KivTaskManager& KivTaskManager::Queue(std::shared_ptr<ITask> aTask, bool aUrgent) {
    if (aUrgent)
        _queue.push_front(std::move(aTask));
    else
        _queue.push_back(std::move(aTask));
    // Comes after the push, because Start takes its first step from the queue. On a started
    // manager it does nothing.
    Start();
    return *this;
}

std::shared_ptr<ITask> KivTaskManager::MakeDelay(float aTime, bool aIgnoreCycle) {
    // Done in the frame in which the waited time, this frame included, reaches aTime.
    return std::make_shared<KivTask>(
        [this, aTime] {
            platform::World* world = platform::World::CurrentOrNull();
            // _delay belongs to the manager and is shared by its delay steps, which works as only
            // one step is current. With aTime 0.5 and frames of 0.2 it reaches 0.2, 0.4, 0.6 and
            // ends in the third; the extra 0.1 is not carried over.
            _delay += world ? world->GetTime().DeltaTime() : 0.0f;
            if (aTime > _delay) return false;
            _delay = 0.0f;
            return true;
        },
        aIgnoreCycle);
}

void KivTaskManager::NextTask(bool aIgnoreCycle) {
    // The old step is put back before the front is taken, so a cycled manager with a single step
    // gets that step again.
    if (_currentTask) {
        if (!IsCycled || aIgnoreCycle)
            _currentTask->Release();
        else
            _queue.push_back(_currentTask);
    }
    if (_queue.empty()) {
        _currentTask = nullptr;
    } else {
        _currentTask = std::move(_queue.front());
        _queue.pop_front();
    }
    _isHasTask = _currentTask != nullptr;
}

void KivTaskManager::Start() {
    if (_isStarted) return;
    if (_updateMode == UpdateMode::Auto) Scenario().Add(shared_from_this());
    NextTask(false);
    IsPaused = false;
    _isStarted = true;
}

void KivTaskManager::Stop() {
    if (!_isStarted) return;
    _isStarted = false;
    if (_updateMode == UpdateMode::Auto) Scenario().Remove(this);
}

KivTaskManager& KivTaskManager::SetUpdateMode(UpdateMode aMode) {
    // The scenario does not check for duplicates, so setting Auto twice on a started manager would
    // otherwise register it twice.
    if (aMode == _updateMode) return *this;
    _updateMode = aMode;
    // A stopped manager is not registered here; Start does that according to the mode.
    if (_isStarted) {
        if (aMode == UpdateMode::Manual)
            Scenario().Remove(this);
        else
            Scenario().Add(shared_from_this());
    }
    return *this;
}

void KivTaskManager::Kill() {
    Stop();
    for (const auto& task : _queue) task->Release();
    _queue.clear();
}

void KivTaskManager::Break() {
    if (_currentTask) NextTask(_currentTask->IgnoreCycle());
}

void KivTaskManager::Execute() {
    if (!_isStarted || IsPaused) return;
    if (!_isHasTask) {
        // The scenario may hold the last reference; keep this manager until the callbacks are done.
        std::shared_ptr<KivTaskManager> keep = shared_from_this();
        // Stopped before the callbacks run, so that a callback which queues new steps starts the
        // manager again. Stopping afterwards would undo that restart.
        Stop();
        EventFinished.Raise(this);
        _completeDelegate.Invoke();
        return;
    }
    // Holds the step so it outlives its own run even if the manager lets go of it.
    std::shared_ptr<ITask> running = _currentTask;
    // A step that broke or replaced itself from inside has already moved the queue on.
    if (running->Execute() && _currentTask == running) NextTask(running->IgnoreCycle());
}

} // namespace Kivhold::Tasks
