#pragma once
// The registry of every pool, in creation order. Pools are found by the hash of their name
// (PoolNameHash); a linear walk over a few dozen integers is cheaper than a map here.
//
//   KivPool::Add(item);                                   // a pool named like item's template
//   if (auto* boom = KivPool::Get<InstantEffect>("Boom")) ...
//
// Returned pointers are for the call; keep a Handle if an instance is held longer.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/pools/kiv_pool_container.h"
#include "framework/pools/kiv_pool_preset.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Kivhold::Pools {

class KivPool {
public:
    // Where the objects of pools created from now on are placed; null for scene roots.
    static void SetParent(platform::Transform* aParent);
    // A new pool for aSource under an empty object named like its template. Names may repeat;
    // lookups then find the first pool.
    static void Add(const KivPoolPreset::Item& aSource);

    // An instance of the first pool with that hash (or name), activated; null when the pool is
    // exhausted, and with a warning when there is no such pool. The overloads with a position
    // (and rotation) place the instance in the world before returning it.
    static platform::SceneObject* Get(int aHash);
    static platform::SceneObject* Get(int aHash, platform::Vector3 aPosition);
    static platform::SceneObject* Get(int aHash, platform::Vector3 aPosition, platform::Quaternion aRotation);
    static platform::SceneObject* Get(std::string_view aName);
    static platform::SceneObject* Get(std::string_view aName, platform::Vector3 aPosition);
    static platform::SceneObject* Get(std::string_view aName, platform::Vector3 aPosition,
                                      platform::Quaternion aRotation);
    // The same, giving the instance's T component (null when it has none).
    template <class T, class... Args>
    static T* Get(Args&&... args) {
        platform::SceneObject* instance = Get(std::forward<Args>(args)...);
        return instance ? instance->Get<T>() : nullptr;
    }

    static KivPoolContainer* GetContainer(std::string_view aName);
    static KivPoolContainer* GetContainer(int aHash);

    // Every pool's name, in creation order.
    static std::vector<std::string> GetPoolNames();
    // The names of the pools whose instances carry a T, appended to aTarget.
    template <class T>
    static std::vector<std::string>& GetPoolNames(std::vector<std::string>& aTarget);
    template <class T>
    static std::vector<std::string> GetPoolNames() {
        std::vector<std::string> names;
        GetPoolNames<T>(names);
        return names;
    }

    // Logs how many instances each pool has made, for pools that made any.
    static void DebugInfo();

    // Forgets every pool and the parent (the instances stay where they are). The game never
    // does this; tests and a fresh world do.
    static void Reset();

private:
    struct Registry {
        platform::Handle<platform::Transform> parent;
        std::vector<std::shared_ptr<KivPoolContainer>> pools;
    };
    static Registry& State();
};

template <class T>
std::vector<std::string>& KivPool::GetPoolNames(std::vector<std::string>& aTarget) {
    // A copy of the list: Has<T> may make instances, whose hooks could add pools.
    const std::vector<std::shared_ptr<KivPoolContainer>> pools = State().pools;
    for (const auto& pool : pools)
        if (pool->Has<T>()) aTarget.push_back(pool->name);
    return aTarget;
}

} // namespace Kivhold::Pools
