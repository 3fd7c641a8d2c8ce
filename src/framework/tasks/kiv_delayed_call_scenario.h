#pragma once
// Ticks every pending delayed call once per frame, newest first. Calls added, killed or cleared
// from a callback take effect after the pass.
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
    // From a callback during a pass: the calls not reached yet do not run, and the list is
    // emptied after the pass; calls made after the Clear in that pass are kept.
    void Clear();
    void Lock() { ++_lockCount; }
    void Unlock();
    void ApplyPending();

    std::size_t Count() const { return _delayedCalls.size(); }

    using KivScenario::Add;
    using KivScenario::Remove;

private:
    int _lockCount = 0;
    bool _clearPending = false;  // Clear() came during a pass: empty the list before the replay
    std::vector<std::shared_ptr<DelayedCall>> _delayedCalls;
    std::vector<std::pair<std::shared_ptr<DelayedCall>, PendingChange>> _callPending;
};

} // namespace Kivhold::Core
