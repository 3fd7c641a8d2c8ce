#include "framework/core/kiv_base_scenario.h"

#include <algorithm>

namespace Kivhold::Core {

namespace {

// Systems removed while some phase walk is running are kept alive until every walk has
// returned: the removed system may be the one whose phase call is still on the stack.
int dispatchDepth = 0;
std::vector<std::shared_ptr<ISystem>>& Released() {
    static std::vector<std::shared_ptr<ISystem>> released;
    return released;
}

struct DispatchScope {
    DispatchScope() { ++dispatchDepth; }
    ~DispatchScope() {
        if (--dispatchDepth == 0 && !Released().empty()) {
            auto dropped = std::move(Released());
            Released().clear();
        }
    }
};

} // namespace

KivBaseScenario::KivBaseScenario(std::string aName) : Name(std::move(aName)) {}

KivBaseScenario::~KivBaseScenario() = default;

template <class I>
void KivBaseScenario::AddToPhase(PhaseList<I>& aList, const std::shared_ptr<ISystem>& aSystem, int aPriority) {
    std::shared_ptr<I> phase = std::dynamic_pointer_cast<I>(aSystem);
    if (!phase) return;
    // Inserting after every equal priority is the stable re-sort of an appended pair.
    auto at = std::upper_bound(aList.begin(), aList.end(), aPriority,
                               [](int priority, const KivPriorityPair<I>& pair) { return priority < pair.Priority; });
    aList.insert(at, KivPriorityPair<I>(std::move(phase), aPriority));
}

template <class I>
void KivBaseScenario::RemoveFromPhase(PhaseList<I>& aList, ISystem* aSystem) {
    I* phase = dynamic_cast<I*>(aSystem);
    if (!phase) return;
    std::erase_if(aList, [phase](const KivPriorityPair<I>& pair) { return pair.System.get() == phase; });
}

std::shared_ptr<ISystem> KivBaseScenario::Add(std::shared_ptr<ISystem> aSystem, int aPriority) {
    if (!aSystem) return aSystem;
    if (IsLocked()) {
        _pending.emplace_back(KivPriorityPair<ISystem>(aSystem, aPriority), PendingChange::Add);
        return aSystem;
    }
    ++_changes;
    AddToPhase(_systems, aSystem, aPriority);
    AddToPhase(_initializeSystems, aSystem, aPriority);
    AddToPhase(_deinitializeSystems, aSystem, aPriority);
    AddToPhase(_disableSystems, aSystem, aPriority);
    AddToPhase(_enableSystems, aSystem, aPriority);
    AddToPhase(_executeSystems, aSystem, aPriority);
    AddToPhase(_executeFixedSystems, aSystem, aPriority);
    AddToPhase(_executeLateSystems, aSystem, aPriority);
    AddToPhase(_cleanupSystems, aSystem, aPriority);
    AddToPhase(_resetSystems, aSystem, aPriority);
    aSystem->AddedToEngine();
    return aSystem;
}

std::shared_ptr<ISystem> KivBaseScenario::Remove(ISystem* aSystem) {
    if (!aSystem) return nullptr;
    std::shared_ptr<ISystem> owner;
    for (const auto& pair : _systems)
        if (pair.System.get() == aSystem) owner = pair.System;
    if (IsLocked()) {
        // A system only reachable through this pending entry stays alive until it is replayed.
        _pending.emplace_back(KivPriorityPair<ISystem>(owner, 0), PendingChange::Remove);
        if (!owner) _pending.back().first.System = std::shared_ptr<ISystem>(std::shared_ptr<ISystem>{}, aSystem);
        return owner;
    }
    ++_changes;
    RemoveFromPhase(_systems, aSystem);
    RemoveFromPhase(_initializeSystems, aSystem);
    RemoveFromPhase(_deinitializeSystems, aSystem);
    RemoveFromPhase(_disableSystems, aSystem);
    RemoveFromPhase(_enableSystems, aSystem);
    RemoveFromPhase(_executeSystems, aSystem);
    RemoveFromPhase(_executeFixedSystems, aSystem);
    RemoveFromPhase(_executeLateSystems, aSystem);
    RemoveFromPhase(_cleanupSystems, aSystem);
    RemoveFromPhase(_resetSystems, aSystem);
    if (dispatchDepth > 0 && owner) Released().push_back(owner);
    aSystem->RemovedFromEngine();
    return owner;
}

void KivBaseScenario::Unlock() {
    if (--_lockCount <= 0) {
        _lockCount = 0;
        ApplyPending();
    }
}

void KivBaseScenario::ApplyPending() {
    // Replayed entries may add more (a system adding another from AddedToEngine); only those
    // present now are replayed, then the list is emptied as a whole.
    const std::size_t count = _pending.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto [pair, change] = _pending[i];
        if (change == PendingChange::Add)
            Add(pair.System, pair.Priority);
        else
            Remove(pair.System.get());
    }
    _pending.clear();
}

template <class I>
void KivBaseScenario::Walk(const PhaseList<I>& aList, void (I::*aPhase)()) {
    DispatchScope scope;
    for (std::size_t i = aList.size(); i > 0;) {
        --i;
        if (i >= aList.size()) {
            // Shrunk by more than the called system: go on from the new end.
            if (aList.empty()) return;
            i = aList.size();
            continue;
        }
        I* system = aList[i].System.get();
        const std::uint64_t before = _changes;
        const std::size_t sizeBefore = aList.size();
        (system->*aPhase)();
        if (before == _changes) continue;
        // The list changed under the call: go on below where the called system now sits, so
        // an insertion lower down neither skips nor repeats anyone.
        const std::size_t grown = aList.size() > sizeBefore ? aList.size() - sizeBefore : 0;
        const std::size_t limit = std::min(aList.size(), i + 1 + grown);
        std::size_t resume = std::min(i, aList.size());  // the called system left
        for (std::size_t j = limit; j > 0; --j) {
            if (aList[j - 1].System.get() == system) {
                resume = j - 1;
                break;
            }
        }
        i = resume;
    }
}

void KivBaseScenario::Initialize() { Walk(_initializeSystems, &IInitializeSystem::Initialize); }
void KivBaseScenario::Deinitialize() { Walk(_deinitializeSystems, &IDeinitializeSystem::Deinitialize); }
void KivBaseScenario::Reset() { Walk(_resetSystems, &IResetSystem::Reset); }

void KivBaseScenario::Execute() {
    if (_enabled) Walk(_executeSystems, &IExecuteSystem::Execute);
}
void KivBaseScenario::ExecuteFixed() {
    if (_enabled) Walk(_executeFixedSystems, &IExecuteFixedSystem::ExecuteFixed);
}
void KivBaseScenario::ExecuteLate() {
    if (_enabled) Walk(_executeLateSystems, &IExecuteLateSystem::ExecuteLate);
}
void KivBaseScenario::Cleanup() {
    if (_enabled) Walk(_cleanupSystems, &ICleanupSystem::Cleanup);
}

void KivBaseScenario::Disable() {
    Walk(_disableSystems, &IDisableSystem::Disable);
    _enabled = false;
}

void KivBaseScenario::Enable() {
    Walk(_enableSystems, &IEnableSystem::Enable);
    _enabled = true;
}

} // namespace Kivhold::Core
