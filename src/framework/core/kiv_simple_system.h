#pragma once
// A system over one node type: it takes the shared node list when added to the engine and calls
// UpdateNode for every node each frame, walking backwards so that UpdateNode may remove the
// current entity without skipping another.
#include <cstddef>
#include <memory>
#include <utility>

#include "framework/core/kiv_engine.h"

namespace Kivhold::Core {

template <class... Ts>
class KivSimpleSystem;

// The plain system; KivSimpleSystem<T1..Tn> adds the node walk.
template <>
class KivSimpleSystem<> : public ISystem, public IExecuteSystem {
public:
    // Both kept for the game's own use: the engine goes by the priority given to Add, and
    // nothing sets or reads the scenario a system is said to run in.
    KivScenario* Engine = nullptr;
    int Priority = 0;

    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Execute() override {}
};

template <class... Ts>
class KivSimpleSystem : public KivSimpleSystem<> {
public:
    using Node = KivNode<Ts...>;

    void AddedToEngine() override { _nodes = KivEngine::GetNodes<Node>(); }
    void RemovedFromEngine() override {
        if (_nodes) KivEngine::ReleaseNodes(_nodes);
    }

    void Execute() override {
        if (!_nodes) return;
        const KivNodeList<Node>& nodes = *_nodes;
        for (int i = nodes.Count() - 1; i >= 0; --i) {
            if (i >= nodes.Count()) continue;  // UpdateNode removed more than its own node
            Call(*nodes.NodeAt(i), std::index_sequence_for<Ts...>{});
        }
    }

    virtual void UpdateNode(Ts*... aComps) = 0;

protected:
    const std::shared_ptr<KivNodeList<Node>>& Nodes() const { return _nodes; }

private:
    template <std::size_t... I>
    void Call(const Node& aNode, std::index_sequence<I...>) {
        UpdateNode(std::get<I>(aNode.All())...);
    }

    std::shared_ptr<KivNodeList<Node>> _nodes;
};

} // namespace Kivhold::Core
