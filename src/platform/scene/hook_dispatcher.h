#pragma once
// Runs the per-step and per-frame hooks of a world in its deterministic order: running scenes
// in load order (the scene of kept objects last), objects in pre-order, components in attach
// order. The order is rebuilt lazily after the hierarchy changes; a pass walks the order it
// started with and checks each component as it reaches it, so whatever a hook does to the
// hierarchy never invalidates the pass.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/entity.h"

namespace platform {

class Component;
class Scene;
enum class Hook;

class HookDispatcher {
public:
    // scenesInOrder: the running scenes in dispatch order.
    explicit HookDispatcher(std::function<std::vector<Scene*>()> scenesInOrder);

    void StructureChanged() { ++version_; }
    // Renumbers the objects in pre-order if the hierarchy changed since the last time, so
    // lookups can sort what they find (type_lists.h).
    void RefreshOrder() { CurrentOrders(); }

    // First-frame hooks wait here (in the order components became enabled) until a flush.
    void QueueFirstFrame(Component& component);
    void FlushFirstFrame();

    void RunPhysicsStep();
    void RunFrame();
    void RunLateFrame();

    void QueueDestroy(EntityId id) { pending_destroy_.push_back(id); }
    void FinishPendingDestroys();

private:
    using Order = std::vector<EntityId>;
    // One list per pass, holding only the components whose type overrides that pass's hook.
    struct Orders {
        Order step, frame, late;
    };
    const std::shared_ptr<const Orders>& CurrentOrders();
    void Run(Hook hook);

    std::function<std::vector<Scene*>()> scenes_in_order_;
    std::shared_ptr<const Orders> orders_;
    std::uint64_t version_ = 1;
    std::uint64_t order_version_ = 0;
    std::vector<EntityId> first_frame_;
    std::vector<EntityId> pending_destroy_;
};

} // namespace platform
