/*
 * Makes, lends and takes back copies of one prefab. Create() builds the container and then fills
 * it; Get() takes the idle copy that Top() finds or has Populate() make a new one, and Add() puts
 * a copy back. They share _objects and _currentIndex, which is the slot of the top idle copy, or
 * -1 when none is idle.
 */
#include "framework/pools/kiv_pool_container.h"

#include "framework/pools/pool_name_hash.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"

namespace Kivhold::Pools {

namespace {

std::string TemplateName(const KivPoolPreset::Item& aSource) {
    const platform::SceneObject* sample = aSource.Template();
    return sample ? sample->Name() : std::string();
}

} // namespace

std::shared_ptr<KivPoolContainer> KivPoolContainer::Create(const KivPoolPreset::Item& aSource,
                                                           platform::SceneObject* aParent) {
    // Populate() calls shared_from_this(), which needs an owning shared_ptr, so the filling
    // happens here and not in the constructor.
    std::shared_ptr<KivPoolContainer> container(new KivPoolContainer(aSource, aParent));
    for (int i = 0; i < aSource.initialSize; ++i) container->Add(container->Populate());
    return container;
}

// hash is computed from the member name, which works because name is declared before hash in the
// class.
KivPoolContainer::KivPoolContainer(const KivPoolPreset::Item& aSource, platform::SceneObject* aParent)
    : name(TemplateName(aSource)),
      hash(PoolNameHash(name)),
      _samplePrefab(aSource.prefab),
      _parent(aParent),
      _isGrow(aSource.isGrow),
      _isLimitCapactiy(aSource.isLimitCapacity),
      _maxCapacity(aSource.maxCapacity) {}

KivPoolable* KivPoolContainer::Populate() {
    ++_growCount;
    if (!_samplePrefab) return nullptr;
    const platform::SceneObject& sample = _samplePrefab->Root();
    platform::SceneObject& copy = platform::World::Current().Instantiate(sample);
    copy.SetName(sample.Name());
    auto* poolable = copy.Get<KivPoolable>();
    if (!poolable) {
        A::Editor::Warning("Can't find the `KivPoolable` component on `" + copy.Name() + "`!", *this, &copy);
        return nullptr;
    }
    poolable->SetPool(shared_from_this());
    // Local values kept, so every instance sits where the template was authored.
    copy.SetParent(_parent.Get(), false);
    return poolable;
}

void KivPoolContainer::Add(KivPoolable* aPoolable) {
    if (!aPoolable) {
        A::Editor::Warning("Can't add object into pool because it is null!", *this);
        return;
    }
    aPoolable->ReturnedToPool();
    // With three slots and _currentIndex 0, the instance overwrites slot 1; with _currentIndex 2
    // there is no slot 3 yet, so it is appended.
    ++_currentIndex;
    const auto slot = static_cast<std::size_t>(_currentIndex);
    if (slot < _objects.size()) {
        _objects[slot] = aPoolable;
    } else {
        _objects.emplace_back(aPoolable);
    }
}

KivPoolable* KivPoolContainer::Get() {
    KivPoolable* poolable = Top();
    if (poolable) {
        _objects[static_cast<std::size_t>(_currentIndex)] = nullptr;
        --_currentIndex;
    } else {
        // The limit counts instances made, not idle ones: with maxCapacity 3 and three already
        // made, an empty pool returns null even though all three are in use.
        if (!_isGrow || (_isLimitCapactiy && _growCount >= _maxCapacity)) return nullptr;
        poolable = Populate();
        if (!poolable) return nullptr;
    }
    poolable->ExtractedFromPool();
    return poolable;
}

KivPoolable* KivPoolContainer::Top() {
    // Only dead slots at the top are dropped; one further down waits until the top reaches it. The
    // live instance found stays in its slot, and Get() does the removal.
    while (_currentIndex >= 0) {
        auto& slot = _objects[static_cast<std::size_t>(_currentIndex)];
        if (KivPoolable* poolable = slot.Get()) return poolable;
        slot = nullptr;
        --_currentIndex;
    }
    return nullptr;
}

} // namespace Kivhold::Pools
