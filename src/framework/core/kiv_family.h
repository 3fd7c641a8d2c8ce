/*
 * Turns the engine's entity and component notifications into changes of a shared node list. A map
 * from entity to node decides whether a notification matters, and spare nodes come from and return
 * to a pool. The engine sees families through an untyped interface, while GetNodes uses the typed
 * one to hand out the list.
 */
#pragma once
// For one node type: one node per registered entity that has every component type of the node.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "framework/core/kiv_entity.h"
#include "framework/core/kiv_node.h"
#include "framework/core/kiv_node_list.h"
#include "framework/core/kiv_node_pool.h"

namespace Kivhold::Core {

// Free of the node type, so that the engine can keep families of different nodes in one table.
class IFamily {
public:
    virtual ~IFamily() = default;
    virtual void ComponentAdded(KivEntity* aEntity, std::type_index aComponentType) = 0;
    virtual void ComponentRemoved(KivEntity* aEntity, std::type_index aComponentType) = 0;
    virtual void EntityAdded(KivEntity* aEntity) = 0;
    virtual void EntityRemoved(KivEntity* aEntity) = 0;
};

// GetNodes casts down to this with static_cast, which is valid only because each family is stored
// under the type of its own node.
template <class T>
class IFamilyOf : public IFamily {
public:
    virtual const std::shared_ptr<KivNodeList<T>>& Nodes() const = 0;
};

template <class T>
class KivFamily;

// Unpacks the node's component types. The primary template is only declared, so a T that is not a
// KivNode does not compile.
template <class... Ts>
class KivFamily<KivNode<Ts...>> final : public IFamilyOf<KivNode<Ts...>> {
public:
    using Node = KivNode<Ts...>;

    // Without a pool the family makes its own, as happens for families made by GetNodes.
    explicit KivFamily(std::shared_ptr<KivNodePool<Node>> aPool = nullptr)
        : _nodes(std::make_shared<KivNodeList<Node>>()),
          _pool(aPool ? std::move(aPool) : std::make_shared<KivNodePool<Node>>()) {}

    const std::shared_ptr<KivNodeList<Node>>& Nodes() const override { return _nodes; }

    // The added type is not needed: AddEntity tests the full set, and an entity already held keeps
    // its node.
    void ComponentAdded(KivEntity* aEntity, std::type_index) override {
        if (!_entities.contains(aEntity)) AddEntity(aEntity);
    }
    // The node leaves when the instance it holds goes, whatever type the removal names.
    void ComponentRemoved(KivEntity* aEntity, std::type_index aComponentType) override {
        auto found = _entities.find(aEntity);
        if (found == _entities.end()) return;
        const platform::Component* removed = KivEntity::ComponentBeingRemoved();
        // A node for Base may hold a Derived. Its removal announces Derived, which Holds would
        // reject, but the instance matches and the node goes. Types decide only when no removal is
        // under way.
        if (removed ? found->second->HoldsInstance(removed) : Node::Holds(aComponentType)) RemoveEntity(aEntity);
    }
    void EntityAdded(KivEntity* aEntity) override {
        if (!_entities.contains(aEntity)) AddEntity(aEntity);
    }
    void EntityRemoved(KivEntity* aEntity) override {
        if (_entities.contains(aEntity)) RemoveEntity(aEntity);
    }

private:
    void AddEntity(KivEntity* aEntity) {
        if (!aEntity->Has<KivEntity>() || !(aEntity->Has<Ts>() && ...)) return;
        std::shared_ptr<Node> node = _pool->Get();
        // Mapped before the list hears of it, so a node-added handler that leads back here finds
        // the entity held and makes no second node.
        _entities.emplace(aEntity, node);
        node->SetEntity(aEntity->Get<KivEntity>());
        // Pooled nodes still carry old pointers, so entity and components are both rewritten
        // before the node is listed.
        node->All() = typename Node::Components{aEntity->Get<Ts>()...};
        _nodes->Add(std::move(node));
    }

    // The entity must be in the map, since found is dereferenced unchecked; both callers test
    // first.
    void RemoveEntity(KivEntity* aEntity) {
        auto found = _entities.find(aEntity);
        // A copy, because the erase destroys the map's pointer before the list is told.
        std::shared_ptr<Node> node = found->second;
        _pool->Add(node);
        _entities.erase(found);
        _nodes->Remove(node);
    }

    std::shared_ptr<KivNodeList<Node>> _nodes;
    std::unordered_map<KivEntity*, std::shared_ptr<Node>> _entities;
    std::shared_ptr<KivNodePool<Node>> _pool;
};

} // namespace Kivhold::Core
