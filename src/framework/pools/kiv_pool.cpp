/*
 * Keeps the list of pools and hands out their instances. Adding a pool makes a holder object and a
 * container and appends the container to the list; every Get overload ends in the lookup by hash,
 * and those with a position place the instance afterwards. The list and the parent live in one
 * shared registry, and its order decides which pool a lookup finds.
 */
#include "framework/pools/kiv_pool.h"

#include "framework/pools/pool_name_hash.h"
#include "framework/pools/pool_types.h"
#include "platform/base/format.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"

namespace Kivhold::Pools {

KivPool::Registry& KivPool::State() {
    // Built on first use, so it does not depend on the order in which other statics are
    // initialized.
    static Registry registry;
    return registry;
}

void KivPool::SetParent(platform::Transform* aParent) { State().parent = aParent; }

void KivPool::Add(const KivPoolPreset::Item& aSource) {
    RegisterPoolTypes();
    const platform::SceneObject* sample = aSource.Template();
    if (!sample) {
        // A preset item whose prefab was left out: nothing to copy, so no pool.
        A::Editor::Warning("Can't create a pool without a template!", "KivPool");
        return;
    }
    platform::SceneObject& holder = platform::World::Current().CreateObject(sample->Name());
    if (platform::Transform* parent = State().parent.Get()) holder.SetParent(&parent->Object(), false);
    // Created before it is listed, as a pool's hooks could reach the registry.
    std::shared_ptr<KivPoolContainer> pool = KivPoolContainer::Create(aSource, &holder);
    // A pool that a hook adds during Create is therefore listed ahead of this one.
    State().pools.push_back(std::move(pool));
}

platform::SceneObject* KivPool::Get(int aHash) {
    KivPoolContainer* pool = GetContainer(aHash);
    if (!pool) {
        A::Editor::Warning(platform::Format("Can't find the `{0}` in the pool!", aHash), "KivPool");
        return nullptr;
    }
    KivPoolable* poolable = pool->Get();
    // An exhausted pool gives null without a warning, unlike an unknown hash.
    return poolable ? &poolable->Object() : nullptr;
}

platform::SceneObject* KivPool::Get(int aHash, platform::Vector3 aPosition) {
    platform::SceneObject* instance = Get(aHash);
    // The null check is needed because the lookup may have given nothing to place.
    if (instance) instance->GetTransform().SetPosition(aPosition);
    return instance;
}

platform::SceneObject* KivPool::Get(int aHash, platform::Vector3 aPosition, platform::Quaternion aRotation) {
    platform::SceneObject* instance = Get(aHash);
    if (instance) {
        instance->GetTransform().SetPosition(aPosition);
        instance->GetTransform().SetRotation(aRotation);
    }
    return instance;
}

// Only the hash is compared from here on, so names with equal hashes would reach the same pool,
// the one added first.
platform::SceneObject* KivPool::Get(std::string_view aName) { return Get(PoolNameHash(aName)); }

platform::SceneObject* KivPool::Get(std::string_view aName, platform::Vector3 aPosition) {
    return Get(PoolNameHash(aName), aPosition);
}

platform::SceneObject* KivPool::Get(std::string_view aName, platform::Vector3 aPosition,
                                    platform::Quaternion aRotation) {
    return Get(PoolNameHash(aName), aPosition, aRotation);
}

KivPoolContainer* KivPool::GetContainer(std::string_view aName) {
    // Compares the full name, so equal hashes cannot mix up two pools here. The registry keeps
    // ownership of the returned container.
    for (const auto& pool : State().pools)
        if (pool->name == aName) return pool.get();
    return nullptr;
}

KivPoolContainer* KivPool::GetContainer(int aHash) {
    for (const auto& pool : State().pools)
        if (pool->hash == aHash) return pool.get();
    return nullptr;
}

std::vector<std::string> KivPool::GetPoolNames() {
    std::vector<std::string> names;
    names.reserve(State().pools.size());
    // Repeated names are listed once per pool.
    for (const auto& pool : State().pools) names.push_back(pool->name);
    return names;
}

void KivPool::DebugInfo() {
    for (const auto& pool : State().pools)
        if (pool->GrowCount() > 0)
            A::LogForce(platform::Format("Pool `{0}` grew by {1}", pool->name, pool->GrowCount()), "KivPool");
}

void KivPool::Reset() {
    State().parent = nullptr;
    // Drops the registry's share of each container; one that is also held elsewhere, such as by
    // the list copied in GetPoolNames, lives until that share goes too.
    State().pools.clear();
}

} // namespace Kivhold::Pools
