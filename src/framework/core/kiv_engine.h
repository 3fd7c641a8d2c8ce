#pragma once
// The process-wide engine: a root scenario named "Systems", the registered entities and one
// family per node type asked for. The game's frame hook drives Execute, its physics-step hook
// ExecuteFixed.
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/core/kiv_entity.h"
#include "framework/core/kiv_family.h"
#include "framework/core/kiv_scenario.h"

namespace platform {
class SceneObject;
class Transform;
} // namespace platform

namespace Kivhold::Core {

class KivEngine {
public:
    KivEngine() = delete;

    static KivScenario& Scenario();
    static void SetScenario(std::shared_ptr<KivScenario> aScenario);

    static std::shared_ptr<ISystem> Add(std::shared_ptr<ISystem> aSystem, int aPriority) {
        return Scenario().Add(std::move(aSystem), aPriority);
    }
    template <class T>
    static std::shared_ptr<T> Add(int aPriority) {
        return Scenario().Add<T>(aPriority);
    }
    static std::shared_ptr<ISystem> Remove(ISystem* aSystem) { return Scenario().Remove(aSystem); }
    template <class T>
    static std::shared_ptr<T> Remove() {
        return Scenario().Remove<T>();
    }
    template <class T>
    static std::shared_ptr<T> Get() {
        return Scenario().Get<T>();
    }

    // The root is held for the whole pass, so replacing it from inside one is safe.
    static void Initialize();
    static void Deinitialize();
    static void Execute();
    static void ExecuteFixed();
    static void ExecuteLate();
    static void Cleanup();
    static void Disable();
    static void Enable();
    static void Reset();

    // An entity already registered is left as it is.
    static void AddEntity(KivEntity* aEntity);
    static void RemoveEntity(KivEntity* aEntity);
    static void AddEntity(platform::SceneObject& aObject, bool aIncludeChildren);
    static void AddEntity(platform::Transform& aTransform, bool aIncludeChildren);
    static void AddEntitiesFromHierarchy(const std::string& aTransformName);
    static void AddEntitiesFromHierarchy(platform::Transform& aParent);
    static void RemoveEntitiesFromHierarchy(const std::string& aTransformName);
    static void RemoveEntitiesFromHierarchy(platform::Transform& aParent);
    static const std::vector<KivEntity*>& Entities();

    // Shared: everyone asking for the same node type gets the same list.
    template <class T>
    static std::shared_ptr<KivNodeList<T>> GetNodes();
    // Drops the whole family of T, whatever list is passed: every holder of it stops getting changes.
    template <class T>
    static void ReleaseNodes(const std::shared_ptr<KivNodeList<T>>& aNodes);

    static void OnComponentAdded(KivEntity* aEntity, std::type_index aComponentType);
    static void OnComponentRemoved(KivEntity* aEntity, std::type_index aComponentType);

private:
    using FamilyTable = std::vector<std::pair<std::type_index, std::shared_ptr<IFamily>>>;
    static FamilyTable& Families();
    static IFamily* FindFamily(std::type_index aNodeType);
    static void StoreFamily(std::type_index aNodeType, std::shared_ptr<IFamily> aFamily);
    static void DropFamily(std::type_index aNodeType);
    template <class F>
    static void EachFamily(F aVisit);
    static void WalkHierarchy(platform::SceneObject& aParent, void (*aVisit)(KivEntity*));
};

template <class T>
std::shared_ptr<KivNodeList<T>> KivEngine::GetNodes() {
    const std::type_index type(typeid(T));
    if (IFamily* existing = FindFamily(type)) return static_cast<IFamilyOf<T>*>(existing)->Nodes();
    auto family = std::make_shared<KivFamily<T>>(nullptr);
    StoreFamily(type, family);
    // Index walk: a node-added handler may register further entities.
    const std::vector<KivEntity*>& entities = Entities();
    for (std::size_t i = 0; i < entities.size(); ++i) family->EntityAdded(entities[i]);
    return family->Nodes();
}

template <class T>
void KivEngine::ReleaseNodes(const std::shared_ptr<KivNodeList<T>>&) {
    DropFamily(std::type_index(typeid(T)));
}

} // namespace Kivhold::Core
