#pragma once
// A scene object: a name, a tag, a layer, its own active flag, a transform (always its first
// component), further components in attach order and ordered children. A scene owns its root
// objects; an object owns its components and its children.
//
// Queries for a type T match T and everything derived from it (interfaces included) and skip
// whatever is flagged for destruction. "In children" means the object itself and all its
// descendants, depth first, parent before children, siblings in order, components in attach
// order; without includeInactive only objects active in the hierarchy count.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/entity.h"
#include "platform/scene/type_match.h"

namespace platform {

class Scene;
class Transform;

// The tag of objects that were given none. No authored tag may equal it, so an empty or
// authored tag never matches an untagged object.
inline constexpr std::string_view kUntagged = "Untagged";
inline constexpr int kLayerCount = 32;

class SceneObject final : public SceneEntity {
public:
    // An object outside every scene: a template, or an object under construction. Nothing of
    // it runs until it (or a copy) is put into a running scene.
    static std::unique_ptr<SceneObject> CreateDetached(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);  // 0..31, else std::out_of_range

    bool ActiveSelf() const { return active_self_; }
    bool ActiveInHierarchy() const { return active_in_hierarchy_; }
    // Immediate: enable/disable hooks run over the subtree in pre-order before this returns.
    void SetActive(bool active);

    Transform& GetTransform() const { return *transform_; }
    Scene* GetScene() const { return scene_; }
    // The world of the object's scene; null outside running scenes.
    World* GetWorld() const;

    SceneObject* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject& Child(std::size_t index) const;  // std::out_of_range past the end
    SceneObject* FindChild(std::string_view name) const;  // direct children only
    // A new empty child, placed at the parent's origin.
    SceneObject& CreateChild(std::string name);
    // Moves this object under parent (null: a root of its scene), last among its siblings.
    // keepWorldPose keeps where it is in the world; otherwise its local values are kept.
    // A parent in another scene moves the object into that scene. Throws
    // std::invalid_argument when parent is this object or one of its descendants.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    bool IsChildOf(const SceneObject& ancestor) const;  // true for the object itself too

    // Components. Add<T> on an object active in a running scene runs the new component's
    // creation and enable hooks before it returns.
    template <class T, class... Args>
    T& Add(Args&&... args);
    std::size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(std::size_t index) const;  // std::out_of_range past the end
    // Counts every component added to any object, so engine code can keep what it learnt
    // from a Get<T>() until a component arrives somewhere.
    static std::uint64_t ComponentsAdded();
    // Counts every change of any hierarchy (parents, components added or destroyed, objects
    // destroyed), so callers can keep what they found in an object's parents until it changes.
    static std::uint64_t HierarchyChanges();

    // On this object only (also while it is inactive).
    template <class T>
    T* Get() const;
    template <class T>
    std::vector<T*> GetAll() const;
    template <class T>
    T* FindInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindAllInChildren(bool includeInactive = false) const;
    // This object, then its ancestors.
    template <class T>
    T* FindInParents(bool includeInactive = false) const;

    // Deferred to the end of the frame; the object and its subtree read as gone at once.
    void Destroy();
    // Now: disable and destroy hooks over the subtree, then removal.
    void DestroyImmediate();

    // "Name (SceneObject)".
    std::string LogName() const override;

private:
    friend struct SceneAccess;
    explicit SceneObject(std::string name);
    Component& Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    template <class T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& out, bool firstOnly) const;

    std::string name_;
    std::string tag_{kUntagged};
    int layer_ = 0;
    bool active_self_ = true;
    bool active_in_hierarchy_ = true;
    bool live_ = false;  // the hooks have seen it active in a running scene
    bool findable_ = false;  // its components are in the per-type lists (type_lists.h)
    // Pre-order number, as of the last hierarchy numbering; kUnnumbered until the first.
    std::uint32_t order_ = 0xffffffffu;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
};

// The type registry's entry for T; throws std::logic_error when T is not registered.
const TypeInfo& RegisteredComponentType(const std::type_info& type);

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "Add<T>: T must be a component");
    const TypeInfo& type = RegisteredComponentType(typeid(T));
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), type);
    return added;
}

template <class T>
T* SceneObject::Get() const {
    for (const auto& component : components_) {
        if (component->IsGone() || !scene_detail::Matches<T>(*component)) continue;
        return scene_detail::As<T>(component.get());
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetAll() const {
    std::vector<T*> out;
    for (const auto& component : components_) {
        if (component->IsGone() || !scene_detail::Matches<T>(*component)) continue;
        out.push_back(scene_detail::As<T>(component.get()));
    }
    return out;
}

template <class T>
void SceneObject::CollectInChildren(bool includeInactive, std::vector<T*>& out, bool firstOnly) const {
    if (IsGone() || (!includeInactive && !active_in_hierarchy_)) return;
    for (const auto& component : components_) {
        if (component->IsGone() || !scene_detail::Matches<T>(*component)) continue;
        out.push_back(scene_detail::As<T>(component.get()));
        if (firstOnly) return;
    }
    for (const auto& child : children_) {
        child->CollectInChildren(includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* SceneObject::FindInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(includeInactive, out, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> SceneObject::FindAllInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(includeInactive, out, false);
    return out;
}

template <class T>
T* SceneObject::FindInParents(bool includeInactive) const {
    for (const SceneObject* object = this; object; object = object->parent_) {
        if (object->IsGone() || (!includeInactive && !object->active_in_hierarchy_)) continue;
        if (T* match = object->Get<T>()) return match;
    }
    return nullptr;
}

} // namespace platform
