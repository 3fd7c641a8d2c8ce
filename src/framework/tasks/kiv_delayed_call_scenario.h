#pragma once
// Ticks every pending delayed call once per frame, newest first. Calls added or killed from a
// callback take effect after the pass.
#include <memory>
#include <utility>
#include <vector>

#include "framework/core/kiv_scenario.h"
#include "framework/tasks/delayed_call.h"

namespace Kivhold::Core {

class KivDelayedCallScenario : public KivScenario {
public:
    KivDelayedCallScenario() : KivScenario("Delayed Call Scenario") {}

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Execute() override;

    void Add(std::shared_ptr<DelayedCall> aCall);
    void Remove(DelayedCall* aCall);
    void Clear() { _delayedCalls.clear(); }
    void Lock() { ++_lockCount; }
    void Unlock();
    void ApplyPending();

    std::size_t Count() const { return _delayedCalls.size(); }

    using KivScenario::Add;
    using KivScenario::Remove;

private:
    int _lockCount = 0;
    std::vector<std::shared_ptr<DelayedCall>> _delayedCalls;
    std::vector<std::pair<std::shared_ptr<DelayedCall>, PendingChange>> _callPending;
};

} // namespace Kivhold::Core
