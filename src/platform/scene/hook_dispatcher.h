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

    // What a change of the hierarchy does to the orders. Objects and components that go leave
    // everyone else's order and numbers as they were; new ones change the passes only when they
    // have hooks, and leave the numbers of the others in order; a move renumbers everything.
    enum class Change { Removed, AddedWithoutHooks, AddedWithHooks, Moved };
    void StructureChanged(Change change = Change::Moved);
    // Renumbers the objects in pre-order before a lookup that sorts what it finds (type_lists.h):
    // after a move always, after additions when the lookup has to sort (sorts).
    void RefreshOrder(bool sorts);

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
    bool numbers_stale_ = false;  // objects were added since the last numbering
    bool moved_ = true;           // objects moved since the last numbering: lists re-sort
    std::vector<EntityId> first_frame_;
    std::vector<EntityId> pending_destroy_;
};

} // namespace platform
