/*
 * Keeps per-pass lists of component ids and calls hooks from them, along with queues for
 * first-frame hooks and destruction. Hierarchy changes only adjust a version or a flag; the next
 * pass or sorting lookup compares versions and rebuilds the lists if they differ. Ids rather than
 * pointers are stored, so an entity destroyed meanwhile resolves to null and is skipped. Both
 * queues are drained in batches until empty, because the hooks they call can add more entries.
 */
#include "platform/scene/hook_dispatcher.h"

#include <utility>

#include "platform/scene/hook_mask.h"
#include "platform/scene/scene_access.h"
#include "platform/scene/type_info.h"
#include "platform/scene/type_lists.h"

namespace platform {

namespace {

// A template because Orders is private to HookDispatcher: code here cannot name it, but can deduce
// it. Disabled components are listed too, since Run checks that state at call time, so toggling
// one needs no rebuild.
template <class Orders>
void AppendComponents(SceneObject& object, Orders& orders, std::uint32_t& number) {
    if (object.IsGone()) return;
    // Numbered before its children, with one counter for all scenes: root A with children B and C,
    // then root D, get 0, 1, 2, 3.
    SceneAccess::Order(object) = number++;
    auto& components = SceneAccess::Components(object);
    // Index 0 is the transform, which has no hooks.
    for (std::size_t i = 1; i < components.size(); ++i) {
        const Component& component = *components[i];
        if (component.IsGone()) continue;
        const unsigned mask = component.Type().HookMask();
        if (mask & scene_detail::kStepHook) orders.step.push_back(component.Id());
        if (mask & scene_detail::kFrameHook) orders.frame.push_back(component.Id());
        if (mask & scene_detail::kLateFrameHook) orders.late.push_back(component.Id());
    }
    for (auto& child : SceneAccess::Children(object)) AppendComponents(*child, orders, number);
}

} // namespace

HookDispatcher::HookDispatcher(std::function<std::vector<Scene*>()> scenesInOrder)
    : scenes_in_order_(std::move(scenesInOrder)) {}

void HookDispatcher::QueueFirstFrame(Component& component) {
    if (SceneAccess::FirstFrameQueued(component) || SceneAccess::FirstFrameDone(component)) return;
    SceneAccess::SetFirstFrameQueued(component, true);
    first_frame_.push_back(component.Id());
}

void HookDispatcher::FlushFirstFrame() {
    // Components enabled by a first-frame hook get theirs in the same flush.
    while (!first_frame_.empty()) {
        // Hooks may append to first_frame_, so the loop walks a separate vector that they cannot
        // reallocate.
        std::vector<EntityId> batch = std::move(first_frame_);
        first_frame_.clear();
        for (EntityId id : batch) {
            auto* component = static_cast<Component*>(FindEntity(id));
            if (!component) continue;
            SceneAccess::SetFirstFrameQueued(*component, false);
            // Disabled again before the flush: it is queued anew when next enabled.
            if (!SceneAccess::LiveEnabled(*component) || SceneAccess::FirstFrameDone(*component)) continue;
            // Set before the call, so a hook that disables and re-enables its component does not
            // queue it a second time.
            SceneAccess::SetFirstFrameDone(*component);
            SceneAccess::CallHook(*component, Hook::FirstFrame);
        }
    }
}

void HookDispatcher::StructureChanged(Change change) {
    switch (change) {
        case Change::Removed:
            // Ids left in the lists no longer resolve, so removal needs no rebuild.
            return;
        case Change::AddedWithoutHooks:
            numbers_stale_ = true;
            return;
        case Change::AddedWithHooks:
            ++version_;
            return;
        case Change::Moved:
            ++version_;
            moved_ = true;
            return;
    }
}

void HookDispatcher::RefreshOrder(bool sorts) {
    // Hookless additions left version_ alone, so raise it here to force renumbering: with both
    // versions at 5, version_ becomes 6 and CurrentOrders rebuilds. A move has already raised it.
    if (sorts && numbers_stale_) ++version_;
    CurrentOrders();
}

const std::shared_ptr<const HookDispatcher::Orders>& HookDispatcher::CurrentOrders() {
    // The versions start at 1 and 0, so the first call builds.
    if (order_version_ != version_ || !orders_) {
        auto orders = std::make_shared<Orders>();
        if (orders_) {
            orders->step.reserve(orders_->step.size());
            orders->frame.reserve(orders_->frame.size());
            orders->late.reserve(orders_->late.size());
        }
        std::uint32_t number = 0;
        for (Scene* scene : scenes_in_order_())
            for (auto& root : SceneAccess::Roots(*scene)) AppendComponents(*root, *orders, number);
        // Additions keep the others in order: only a move makes sorted lists sort again.
        if (moved_) scene_detail::NewOrderEpoch();
        moved_ = false;
        numbers_stale_ = false;
        orders_ = std::move(orders);
        order_version_ = version_;
    }
    return orders_;
}

void HookDispatcher::Run(Hook hook) {
    // Held for the whole pass: a rebuild during the pass makes new lists.
    const std::shared_ptr<const Orders> orders = CurrentOrders();
    const Order& order = hook == Hook::PhysicsStep ? orders->step : hook == Hook::Frame ? orders->frame : orders->late;
    for (EntityId id : order) {
        auto* component = static_cast<Component*>(FindEntity(id));
        // A component enabled during the pass is skipped until a flush has marked its first frame
        // done.
        if (!component || !SceneAccess::LiveEnabled(*component) || !SceneAccess::FirstFrameDone(*component))
            continue;
        SceneAccess::CallHook(*component, hook);
    }
}

void HookDispatcher::RunPhysicsStep() { Run(Hook::PhysicsStep); }
void HookDispatcher::RunFrame() { Run(Hook::Frame); }
void HookDispatcher::RunLateFrame() { Run(Hook::LateFrame); }

void HookDispatcher::FinishPendingDestroys() {
    // Destroy hooks may destroy more; those go in the same end of frame.
    while (!pending_destroy_.empty()) {
        std::vector<EntityId> batch = std::move(pending_destroy_);
        pending_destroy_.clear();
        for (EntityId id : batch) SceneAccess::FinishDestroy(id);
    }
}

} // namespace platform
