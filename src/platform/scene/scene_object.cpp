/*
 * Builds scene objects and edits their components, children, parent and active flag, leaving hook
 * and ownership work to SceneAccess. Components enter through Attach, the constructor's Transform
 * included. Moves and flag changes are made first and SyncHooks runs last, so hooks see the
 * finished tree. Destruction flags the object, then frees it at once or through the dispatcher's
 * queue.
 */
#include "platform/scene/scene_object.h"

#include "platform/scene/hook_dispatcher.h"
#include "platform/scene/scene_access.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_lists.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"

namespace platform {

const TypeInfo& RegisteredComponentType(const std::type_info& type) {
    const TypeInfo* info = TypeRegistry::Global().Find(type);
    if (!info || info->Category() != TypeCategory::Component)
        throw std::logic_error(std::string("component type not registered: ") + type.name());
    return *info;
}

namespace {

const TypeInfo& TransformType() {
    static const TypeInfo& type = RegisteredComponentType(typeid(Transform));
    return type;
}

} // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    // Set before Attach, which accepts a Transform only when it is the one transform_ points to.
    transform_ = transform.get();
    Attach(std::move(transform), TransformType());
}

SceneObject::~SceneObject() = default;

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount)
        throw std::out_of_range(LogName() + ": layer " + std::to_string(layer) + " is outside 0..31");
    layer_ = layer;
}

void SceneObject::SetActive(bool active) {
    if (active_self_ == active) return;
    active_self_ = active;
    SceneAccess::SyncHooks(*this);
}

World* SceneObject::GetWorld() const { return scene_ ? &scene_->GetWorld() : nullptr; }

SceneObject& SceneObject::Child(std::size_t index) const {
    if (index >= children_.size())
        throw std::out_of_range(LogName() + ": no child " + std::to_string(index) + " of " +
                                std::to_string(children_.size()));
    return *children_[index];
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    // With duplicate names the first in sibling order wins; a child flagged for destruction is
    // passed over, so a later namesake can be found.
    for (const auto& child : children_)
        if (!child->IsGone() && child->name_ == name) return child.get();
    return nullptr;
}

SceneObject& SceneObject::CreateChild(std::string name) {
    auto child = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
    SceneObject& created = *child;
    SceneAccess::AttachChild(*this, std::move(child));
    SceneAccess::SyncHooks(created);
    return created;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* object = this; object; object = object->parent_)
        if (object == &ancestor) return true;
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // IsChildOf starts at the object itself, so this one test refuses both self-parenting and a
    // cycle, before anything has moved.
    if (parent && parent->IsChildOf(*this))
        throw std::invalid_argument(LogName() + ": cannot become a child of itself or of " + parent->LogName());
    // Read before the move, since world values are derived through the current parent. Example
    // without rotation or scaling: local x 2 under a parent at 10 is world 12; under a new parent
    // at 5, KeepWorldPose has to make it 7.
    const Vector3 position = transform_->Position();
    const Quaternion rotation = transform_->Rotation();
    const Vector3 scale = transform_->LossyScale();

    Scene* target = parent ? parent->scene_ : scene_;
    SceneAccess::StructureChanged(*this);
    // self is the sole owner between the two places; dropping it would delete this object inside
    // its own method.
    std::unique_ptr<SceneObject> self = SceneAccess::Detach(*this);
    if (parent) {
        SceneAccess::AttachChild(*parent, std::move(self));
    } else {
        SceneAccess::AttachRoot(*target, std::move(self));
    }
    if (keepWorldPose) KeepWorldPose(*transform_, position, rotation, scale);
    // Needed even when the local values are kept: the new parent can change the world pose, and
    // readers of WorldStamp take an equal stamp as unchanged.
    transform_->Touch();
    SceneAccess::SyncHooks(*this);
}

Component& SceneObject::ComponentAt(std::size_t index) const {
    if (index >= components_.size())
        throw std::out_of_range(LogName() + ": no component " + std::to_string(index) + " of " +
                                std::to_string(components_.size()));
    return *components_[index];
}

namespace {
std::uint64_t components_added = 0;  // scene objects live on the main thread only
} // namespace

std::uint64_t SceneObject::ComponentsAdded() { return components_added; }

namespace scene_detail {
std::uint64_t hierarchy_changes = 0;
} // namespace scene_detail

std::uint64_t SceneObject::HierarchyChanges() { return scene_detail::hierarchy_changes; }

Component& SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    if (&type == &TransformType() && component.get() != transform_)
        throw std::logic_error(LogName() + ": an object has exactly one Transform");
    Component& attached = *component;
    attached.object_ = this;
    attached.type_ = &type;
    components_.push_back(std::move(component));
    if (findable_) scene_detail::Join(attached);
    ++components_added;
    SceneAccess::StructureChanged(*this, type.HookMask() & scene_detail::kAllPassHooks
                                             ? HookDispatcher::Change::AddedWithHooks
                                             : HookDispatcher::Change::AddedWithoutHooks);
    // The object's own Transform is left out; on an object that is not live yet, waking is left to
    // a later SyncHooks.
    if (live_ && !IsGone() && &attached != transform_) SceneAccess::Wake(attached);
    return attached;
}

void SceneObject::Destroy() {
    if (IsGone()) return;
    HookDispatcher* dispatcher = SceneAccess::DispatcherOf(*this);
    if (!dispatcher) {
        DestroyImmediate();  // nothing runs in a template, so there is no frame to wait for
        return;
    }
    // Flagged now, so handles read null at once and a repeated Destroy returns early; queued by
    // id, since the object may be freed before its turn.
    SceneAccess::FlagGone(*this);
    dispatcher->QueueDestroy(Id());
}

// Does not stop at IsGone, so an object waiting from Destroy can still be removed now.
// FinishDestroy frees it, so no member may be used afterwards.
void SceneObject::DestroyImmediate() {
    if (!parent_ && !scene_) {
        console::Error("a detached root object is owned by whoever created it; it cannot be destroyed", this);
        return;
    }
    SceneAccess::FlagGone(*this);
    SceneAccess::FinishDestroy(Id());
}

std::string SceneObject::LogName() const { return name_ + " (SceneObject)"; }

} // namespace platform
