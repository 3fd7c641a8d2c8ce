// Hook bookkeeping for activation, waking and destruction.
#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "platform/flow/guarded_call.h"
#include "platform/scene/hook_dispatcher.h"
#include "platform/scene/hook_mask.h"
#include "platform/scene/scene_access.h"
#include "platform/scene/type_lists.h"
#include "platform/scene/world.h"

namespace platform {

namespace {

SceneObject* ObjectEvenIfGone(EntityId id) {
    return static_cast<SceneObject*>(scene_detail::FindEvenIfGone(id));
}

Component* ComponentEvenIfGone(EntityId id) {
    return static_cast<Component*>(scene_detail::FindEvenIfGone(id));
}

// Id buffers for the walks below, reused so that activating an object (a pooled effect, say)
// allocates nothing. A hook may start another walk inside one, so each walk takes its own buffer.
// Main thread only, like the rest of the scene.
class IdBuffer {
public:
    IdBuffer() {
        if (!spare_.empty()) {
            ids_ = std::move(spare_.back());
            spare_.pop_back();
        }
        ids_.clear();
    }
    ~IdBuffer() { spare_.push_back(std::move(ids_)); }
    IdBuffer(const IdBuffer&) = delete;
    IdBuffer& operator=(const IdBuffer&) = delete;
    std::vector<EntityId>& operator*() { return ids_; }

private:
    std::vector<EntityId> ids_;
    static inline std::vector<std::vector<EntityId>> spare_;
};

// Ids of the object's components after the transform, so hooks can add or destroy components
// while we walk them.
std::vector<EntityId>& ComponentIds(SceneObject& object, std::vector<EntityId>& ids) {
    auto& components = SceneAccess::Components(object);
    ids.clear();
    for (std::size_t i = 1; i < components.size(); ++i) ids.push_back(components[i]->Id());
    return ids;
}

void CollectIds(SceneObject& root, std::vector<EntityId>& out) {
    out.push_back(root.Id());
    for (auto& child : SceneAccess::Children(root)) CollectIds(*child, out);
}

} // namespace

void SceneAccess::CallHook(Component& component, Hook hook) {
    const EntityId id = component.Id();
    try {
        switch (hook) {
            case Hook::Created: component.OnCreated(); break;
            case Hook::Enabled: component.OnEnabled(); break;
            case Hook::FirstFrame: component.OnFirstFrame(); break;
            case Hook::PhysicsStep: component.OnPhysicsStep(); break;
            case Hook::Frame: component.OnFrame(); break;
            case Hook::LateFrame: component.OnLateFrame(); break;
            case Hook::Disabled: component.OnDisabled(); break;
            case Hook::Destroyed: component.OnDestroyed(); break;
        }
    } catch (...) {
        // The hook may have freed its own component; only point at it if it is still there.
        ReportException(std::current_exception(), scene_detail::FindEvenIfGone(id));
    }
}

void SceneAccess::CollectSubtree(SceneObject& root, std::vector<EntityId>& out) {
    const SceneObject* parent = root.parent_;
    root.active_in_hierarchy_ = root.active_self_ && (!parent || parent->active_in_hierarchy_);
    UpdateFindable(root);
    out.push_back(root.Id());
    for (auto& child : root.children_) CollectSubtree(*child, out);
}

void SceneAccess::SyncHooks(SceneObject& root) {
    // Brings one object's components in line with its live state; the hooks it calls may add,
    // destroy or deactivate anything, so it works from ids and re-checks after each component.
    auto syncObject = [](SceneObject& target) {
        const bool live = target.active_in_hierarchy_ && target.scene_ && target.scene_->IsRunning();
        if (live == target.live_) return;
        // Set first: a hook that deactivates the object again sees the state it expects.
        target.live_ = live;
        const EntityId objectId = target.Id();
        IdBuffer componentIds;
        for (EntityId componentId : ComponentIds(target, *componentIds)) {
            SceneObject* object = ObjectEvenIfGone(objectId);
            if (!object || object->IsGone() || object->live_ != live) break;  // a hook changed it again
            Component* component = static_cast<Component*>(FindEntity(componentId));
            if (!component) continue;
            if (live) {
                Wake(*component);
            } else {
                if (component->live_enabled_) {
                    component->live_enabled_ = false;
                    CallHook(*component, Hook::Disabled);
                }
                if (Component* still = static_cast<Component*>(FindEntity(componentId)))
                    still->lifetime_.Deactivated();
            }
        }
    };

    // An object without children (a pooled effect, say) needs no subtree list.
    if (root.children_.empty()) {
        const SceneObject* parent = root.parent_;
        root.active_in_hierarchy_ = root.active_self_ && (!parent || parent->active_in_hierarchy_);
        UpdateFindable(root);
        if (!root.IsGone()) syncObject(root);
        return;
    }
    IdBuffer objectIds;
    std::vector<EntityId>& objects = *objectIds;
    CollectSubtree(root, objects);
    for (EntityId objectId : objects) {
        SceneObject* object = ObjectEvenIfGone(objectId);
        if (object && !object->IsGone()) syncObject(*object);
    }
}

void SceneAccess::Wake(Component& component) {
    Component* still = &component;
    if (!component.created_) {
        const EntityId id = component.Id();
        component.created_ = true;
        CallHook(component, Hook::Created);
        // Only a hook that ran can have freed the component.
        still = static_cast<Component*>(FindEntity(id));
        if (!still) return;
    }
    if (still->IsGone() || !still->object_->live_) return;
    if (still->enabled_ && !still->live_enabled_) EnableNow(*still);
}

void SceneAccess::EnableNow(Component& component) {
    component.live_enabled_ = true;
    // Queued before the hook: if the hook disables the component, the flush skips it and it
    // is queued again on its next enable.
    if (!component.first_frame_done_) {
        if (HookDispatcher* dispatcher = DispatcherOf(*component.object_)) dispatcher->QueueFirstFrame(component);
    }
    CallHook(component, Hook::Enabled);
}

void SceneAccess::UpdateFindable(SceneObject& object) {
    const bool findable = !object.IsGone() && object.active_in_hierarchy_ && object.scene_ && object.scene_->running_;
    if (findable == object.findable_) return;
    object.findable_ = findable;
    for (auto& component : object.components_) {
        if (!findable) {
            scene_detail::Leave(*component);
        } else if (!component->IsGone()) {
            scene_detail::Join(*component);
        }
    }
}

void SceneAccess::SetRunning(Scene& scene, bool running) {
    scene.running_ = running;
    auto update = [](auto& self, SceneObject& object) -> void {
        UpdateFindable(object);
        for (auto& child : object.children_) self(self, *child);
    };
    for (auto& root : scene.roots_) update(update, *root);
}

void SceneAccess::FlagGone(SceneObject& object) {
    object.MarkGone();
    UpdateFindable(object);
    for (auto& component : object.components_) FlagGone(*component);
    for (auto& child : object.children_) FlagGone(*child);
    StructureChanged(object, HookDispatcher::Change::Removed);
}

void SceneAccess::FlagGone(Component& component) {
    if (component.IsGone()) return;
    component.MarkGone();
    scene_detail::Leave(component);
    component.lifetime_.Destroyed();
    StructureChanged(*component.object_, HookDispatcher::Change::Removed);
}

void SceneAccess::FinishDestroy(EntityId id) {
    SceneEntity* entity = scene_detail::FindEvenIfGone(id);
    if (!entity) return;  // freed with an ancestor already
    // Objects are exactly SceneObject (final); everything else is a component.
    if (typeid(*entity) != typeid(SceneObject)) {
        auto* component = static_cast<Component*>(entity);
        if (component->live_enabled_) {
            component->live_enabled_ = false;
            CallHook(*component, Hook::Disabled);
        }
        component = ComponentEvenIfGone(id);
        if (component && component->created_) {
            component->created_ = false;  // no second destroy hook
            CallHook(*component, Hook::Destroyed);
        }
        component = ComponentEvenIfGone(id);
        if (!component) return;
        auto& list = component->object_->components_;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
        if (it != list.end()) {
            StructureChanged(*component->object_, HookDispatcher::Change::Removed);
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
        }
        return;
    }

    auto* root = static_cast<SceneObject*>(entity);
    IdBuffer objectIds, componentIds;
    std::vector<EntityId>& objects = *objectIds;
    CollectIds(*root, objects);
    // Every disable hook of the subtree first, then every destroy hook, both in pre-order.
    for (int pass = 0; pass < 2; ++pass) {
        for (EntityId objectId : objects) {
            SceneObject* object = ObjectEvenIfGone(objectId);
            if (!object) continue;
            object->live_ = false;
            for (EntityId componentId : ComponentIds(*object, *componentIds)) {
                Component* component = ComponentEvenIfGone(componentId);
                if (!component) continue;
                if (pass == 0 && component->live_enabled_) {
                    component->live_enabled_ = false;
                    CallHook(*component, Hook::Disabled);
                } else if (pass == 1 && component->created_) {
                    component->created_ = false;
                    CallHook(*component, Hook::Destroyed);
                }
            }
        }
    }
    root = ObjectEvenIfGone(id);
    if (!root) return;
    if (!root->parent_ && !root->scene_) return;  // a detached root belongs to whoever made it
    StructureChanged(*root, HookDispatcher::Change::Removed);
    std::unique_ptr<SceneObject> owned = Detach(*root);
}

std::unique_ptr<SceneObject> SceneAccess::Detach(SceneObject& object) {
    std::vector<std::unique_ptr<SceneObject>>* list = nullptr;
    if (object.parent_) {
        list = &object.parent_->children_;
    } else if (object.scene_) {
        list = &object.scene_->roots_;
    } else {
        throw std::logic_error("a detached root object is owned by whoever created it: " + object.LogName());
    }
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& o) { return o.get() == &object; });
    std::unique_ptr<SceneObject> owned = std::move(*it);
    list->erase(it);
    object.parent_ = nullptr;
    return owned;
}

void SceneAccess::AttachChild(SceneObject& parent, std::unique_ptr<SceneObject> child) {
    child->parent_ = &parent;
    SetSceneOfSubtree(*child, parent.scene_);
    SceneObject& attached = *child;
    parent.children_.push_back(std::move(child));
    StructureChanged(parent, AddedTree(attached));
}

void SceneAccess::AttachRoot(Scene& scene, std::unique_ptr<SceneObject> root) {
    root->parent_ = nullptr;
    SetSceneOfSubtree(*root, &scene);
    SceneObject& attached = *root;
    scene.roots_.push_back(std::move(root));
    StructureChanged(attached, AddedTree(attached));
}

void SceneAccess::SetSceneOfSubtree(SceneObject& object, Scene* scene) {
    object.scene_ = scene;
    UpdateFindable(object);
    for (auto& child : object.children_) SetSceneOfSubtree(*child, scene);
}

HookDispatcher* SceneAccess::DispatcherOf(const SceneObject& object) {
    return object.scene_ ? &object.scene_->GetWorld().hooks_ : nullptr;
}

namespace scene_detail {
extern std::uint64_t hierarchy_changes;
} // namespace scene_detail

void SceneAccess::StructureChanged(const SceneObject& object) { StructureChanged(object, HookDispatcher::Change::Moved); }

void SceneAccess::StructureChanged(const SceneObject& object, HookDispatcher::Change change) {
    ++scene_detail::hierarchy_changes;
    if (HookDispatcher* dispatcher = DispatcherOf(object)) dispatcher->StructureChanged(change);
}

HookDispatcher::Change SceneAccess::AddedTree(const SceneObject& root) {
    // Numbered before: it was in a running scene's tree and moved here.
    if (root.order_ != kUnnumbered) return HookDispatcher::Change::Moved;
    bool hooked = false;
    auto visit = [&hooked](auto& self, const SceneObject& object) -> void {
        for (std::size_t i = 1; i < object.components_.size() && !hooked; ++i)
            if (object.components_[i]->Type().HookMask() & scene_detail::kAllPassHooks) hooked = true;
        for (const auto& child : object.children_)
            if (!hooked) self(self, *child);
    };
    visit(visit, root);
    return hooked ? HookDispatcher::Change::AddedWithHooks : HookDispatcher::Change::AddedWithoutHooks;
}

std::unique_ptr<Scene> SceneAccess::Create(World& world, std::string name, int buildIndex, bool persistent) {
    return std::unique_ptr<Scene>(new Scene(world, std::move(name), buildIndex, persistent));
}

} // namespace platform
