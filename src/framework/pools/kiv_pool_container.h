#pragma once
// The idle instances of one template, kept as a stack: the instance returned last is handed
// out first. Slots above the top are kept (empty) and reused.
//
// Slots hold handles, so an idle instance destroyed while in the pool (its scene unloaded, say)
// is skipped instead of being handed out.
#include <memory>
#include <string>
#include <vector>

#include "framework/pools/kiv_pool_preset.h"
#include "framework/pools/kiv_poolable.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace Kivhold::Pools {

class KivPoolContainer : public std::enable_shared_from_this<KivPoolContainer> {
public:
    // A pool for aSource whose instances go under aParent, filled with its initial instances.
    static std::shared_ptr<KivPoolContainer> Create(const KivPoolPreset::Item& aSource, platform::SceneObject* aParent);

    KivPoolContainer(const KivPoolContainer&) = delete;
    KivPoolContainer& operator=(const KivPoolContainer&) = delete;

    const std::string name;  // the template's name
    const int hash;          // PoolNameHash(name)

    // Instances made so far, the initial ones included.
    int GrowCount() const { return _growCount; }

    // A new instance under the pool's parent, not yet in the pool; null (with a warning) when
    // the template has no KivPoolable, in which case the copy stays in the scene as it is.
    KivPoolable* Populate();
    // Puts an instance back (it is deactivated).
    void Add(KivPoolable* aPoolable);
    // Takes an instance out (it is activated), making one when the pool is empty and may grow;
    // null when it may not.
    KivPoolable* Get();
    template <class T>
    T* Get();
    // Whether the instances carry a T, judged by the top idle one; an empty pool makes one
    // first, whatever its growth settings.
    template <class T>
    bool Has();

    // The sender text of the pool's log messages.
    std::string ToString() const { return "Kivhold.Pools.KivPoolContainer"; }

private:
    KivPoolContainer(const KivPoolPreset::Item& aSource, platform::SceneObject* aParent);
    // The top idle instance after dropping slots whose instance was destroyed; null when none.
    KivPoolable* Top();

    std::vector<platform::Handle<KivPoolable>> _objects;
    int _currentIndex = -1;
    platform::AssetRef<platform::Prefab> _samplePrefab;
    platform::Handle<platform::SceneObject> _parent;
    bool _isGrow;
    bool _isLimitCapactiy;
    int _maxCapacity;
    int _growCount = 0;
};

template <class T>
T* KivPoolContainer::Get() {
    KivPoolable* poolable = Get();
    return poolable ? poolable->Object().Get<T>() : nullptr;
}

template <class T>
bool KivPoolContainer::Has() {
    if (!Top()) Add(Populate());
    KivPoolable* top = Top();
    return top && top->Object().Get<T>() != nullptr;
}

} // namespace Kivhold::Pools
