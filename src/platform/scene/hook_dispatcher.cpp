#include "platform/scene/hook_dispatcher.h"

#include <utility>

#include "platform/scene/scene_access.h"

namespace platform {

namespace {

void AppendComponents(SceneObject& object, std::vector<EntityId>& order) {
    if (object.IsGone()) return;
    auto& components = SceneAccess::Components(object);
    // Index 0 is the transform, which has no hooks.
    for (std::size_t i = 1; i < components.size(); ++i)
        if (!components[i]->IsGone()) order.push_back(components[i]->Id());
    for (auto& child : SceneAccess::Children(object)) AppendComponents(*child, order);
}

} // namespace

HookDispatcher::HookDispatcher(std::function<std::vector<Scene*>()> scenesInOrder)
    : scenes_in_order_(std::move(scenesInOrder)) {}

void HookDispatcher::QueueFirstFrame(Component& component) {
    bool& queued = SceneAccess::FirstFrameQueued(component);
    if (queued || SceneAccess::FirstFrameDone(component)) return;
    queued = true;
    first_frame_.push_back(component.Id());
}

void HookDispatcher::FlushFirstFrame() {
    // Components enabled by a first-frame hook get theirs in the same flush.
    while (!first_frame_.empty()) {
        std::vector<EntityId> batch = std::move(first_frame_);
        first_frame_.clear();
        for (EntityId id : batch) {
            auto* component = static_cast<Component*>(FindEntity(id));
            if (!component) continue;
            SceneAccess::FirstFrameQueued(*component) = false;
            // Disabled again before the flush: it is queued anew when next enabled.
            if (!SceneAccess::LiveEnabled(*component) || SceneAccess::FirstFrameDone(*component)) continue;
            SceneAccess::SetFirstFrameDone(*component);
            SceneAccess::CallHook(*component, Hook::FirstFrame);
        }
    }
}

const std::shared_ptr<const HookDispatcher::Order>& HookDispatcher::CurrentOrder() {
    if (order_version_ != version_ || !order_) {
        auto order = std::make_shared<Order>();
        if (order_) order->reserve(order_->size());
        for (Scene* scene : scenes_in_order_())
            for (auto& root : SceneAccess::Roots(*scene)) AppendComponents(*root, *order);
        order_ = std::move(order);
        order_version_ = version_;
    }
    return order_;
}

void HookDispatcher::Run(Hook hook) {
    // Held for the whole pass: a rebuild during the pass makes a new list.
    const std::shared_ptr<const Order> order = CurrentOrder();
    for (EntityId id : *order) {
        auto* component = static_cast<Component*>(FindEntity(id));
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
