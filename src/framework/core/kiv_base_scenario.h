#pragma once
// An ordered container of systems that is itself a system, so scenarios nest. Every list is
// kept sorted by priority ascending (ties in the order added) and walked from the end, so the
// highest priority runs first and, among equals, the system added last.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/kiv_priority_pair.h"
#include "framework/core/kiv_systems.h"

namespace Kivhold::Core {

class KivBaseScenario : public ISystem,
                        public IInitializeSystem,
                        public IDeinitializeSystem,
                        public IExecuteSystem,
                        public IExecuteFixedSystem,
                        public IExecuteLateSystem,
                        public ICleanupSystem,
                        public IEnableSystem,
                        public IDisableSystem,
                        public IResetSystem {
public:
    explicit KivBaseScenario(std::string aName);
    ~KivBaseScenario() override;

    const std::string Name;

    bool IsLocked() const { return _lockCount > 0; }
    bool IsEnabled() const { return _enabled; }

    // Creates T and adds it through the virtual Add.
    template <class T>
    std::shared_ptr<T> Add(int aPriority) {
        static_assert(std::is_base_of_v<ISystem, T>, "Add<T>: T must be a system");
        auto system = std::make_shared<T>();
        Add(system, aPriority);
        return system;
    }
    virtual std::shared_ptr<ISystem> Add(std::shared_ptr<ISystem> aSystem, int aPriority);
    virtual std::shared_ptr<ISystem> Remove(ISystem* aSystem);

    // The first contained system that is a T, in priority order; null when none.
    template <class T>
    std::shared_ptr<T> Get() const {
        for (const auto& pair : _systems)
            if (auto system = std::dynamic_pointer_cast<T>(pair.System)) return system;
        return nullptr;
    }
    template <class T>
    std::shared_ptr<T> Remove() {
        std::shared_ptr<T> system = Get<T>();
        if (system) Remove(system.get());
        return system;
    }

    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Initialize() override;
    void Deinitialize() override;
    void Execute() override;
    void ExecuteFixed() override;
    void ExecuteLate() override;
    void Cleanup() override;
    void Disable() override;
    void Enable() override;
    void Reset() override;

    void Lock() { ++_lockCount; }
    void Unlock();
    void ApplyPending();

    std::size_t SystemCount() const { return _systems.size(); }

private:
    template <class I>
    using PhaseList = std::vector<KivPriorityPair<I>>;

    template <class I>
    void AddToPhase(PhaseList<I>& aList, const std::shared_ptr<ISystem>& aSystem, int aPriority);
    template <class I>
    void RemoveFromPhase(PhaseList<I>& aList, ISystem* aSystem);
    template <class I>
    void Walk(const PhaseList<I>& aList, void (I::*aPhase)());

    int _lockCount = 0;
    bool _enabled = true;
    PhaseList<ISystem> _systems;
    PhaseList<IInitializeSystem> _initializeSystems;
    PhaseList<IDeinitializeSystem> _deinitializeSystems;
    PhaseList<IExecuteSystem> _executeSystems;
    PhaseList<IExecuteFixedSystem> _executeFixedSystems;
    PhaseList<IExecuteLateSystem> _executeLateSystems;
    PhaseList<IEnableSystem> _enableSystems;
    PhaseList<IDisableSystem> _disableSystems;
    PhaseList<ICleanupSystem> _cleanupSystems;
    PhaseList<IResetSystem> _resetSystems;
    std::vector<std::pair<KivPriorityPair<ISystem>, PendingChange>> _pending;
    // Bumped by every add and remove, so a walk notices that its list moved under it.
    std::uint64_t _changes = 0;
};

} // namespace Kivhold::Core
