#include "framework/tasks/kiv_delayed_call_scenario.h"

#include <algorithm>
#include <utility>

#include "platform/scene/world.h"

namespace Kivhold::Core {

void KivDelayedCallScenario::AddedToEngine() {
    _clearPending = false;
    _delayedCalls.clear();
    _callPending.clear();
}

void KivDelayedCallScenario::RemovedFromEngine() {
    _clearPending = false;
    _delayedCalls.clear();
    _callPending.clear();
}

void KivDelayedCallScenario::Add(std::shared_ptr<DelayedCall> aCall) {
    if (!aCall) return;
    if (_lockCount < 1)
        _delayedCalls.push_back(std::move(aCall));
    else
        _callPending.emplace_back(std::move(aCall), PendingChange::Add);
}

void KivDelayedCallScenario::Remove(DelayedCall* aCall) {
    if (!aCall) return;
    if (_lockCount < 1) {
        auto found = std::find_if(_delayedCalls.begin(), _delayedCalls.end(),
                                  [aCall](const auto& call) { return call.get() == aCall; });
        // A call that has already fired is no longer listed, so killing it late changes nothing
        // here.
        if (found != _delayedCalls.end()) _delayedCalls.erase(found);
        return;
    }
    // The shared handle keeps the call alive until the change is replayed.
    _callPending.emplace_back(aCall->shared_from_this(), PendingChange::Remove);
}

void KivDelayedCallScenario::Clear() {
    if (_lockCount < 1) {
        _delayedCalls.clear();
        return;
    }
    // Everything pending so far would be cleared too; what comes after is replayed.
    _callPending.clear();
    _clearPending = true;
}

void KivDelayedCallScenario::Execute() {
    KivScenario::Execute();
    Lock();
    float scaled = 0.0f;
    float unscaled = 0.0f;
    if (platform::World* world = platform::World::CurrentOrNull()) {
        scaled = world->GetTime().DeltaTime();
        unscaled = world->GetTime().UnscaledDeltaTime();
    }
    // Nothing is added, removed or cleared during the walk (the lock defers it), so the indices
    // hold. Only a call that ran can have cleared the list.
    for (std::size_t i = _delayedCalls.size(); i > 0; --i) {
        DelayedCall& call = *_delayedCalls[i - 1];
        if (call.Update(call.isUnscaledTime ? unscaled : scaled)) {
            if (_clearPending) break;
            _delayedCalls.erase(_delayedCalls.begin() + static_cast<std::ptrdiff_t>(i - 1));
        }
    }
    Unlock();
}

void KivDelayedCallScenario::Unlock() {
    // With nested locks, only the outermost Unlock applies the changes.
    if (--_lockCount <= 0) {
        _lockCount = 0;
        ApplyPending();
    }
}

void KivDelayedCallScenario::ApplyPending() {
    if (std::exchange(_clearPending, false)) _delayedCalls.clear();
    const std::size_t count = _callPending.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto [call, change] = _callPending[i];
        if (change == PendingChange::Add)
            Add(std::move(call));
        else
            Remove(call.get());
    }
    _callPending.erase(_callPending.begin(), _callPending.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace Kivhold::Core
