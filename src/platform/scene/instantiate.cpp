// Copying templates into running scenes.
#include <stdexcept>

#include "platform/scene/scene_access.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_info.h"
#include "platform/scene/world.h"

namespace platform {

// Works in pre-order, recording each object and transform in copies before cloning the components
// and children below. The tree belongs to no scene until Instantiate attaches it.
std::unique_ptr<SceneObject> SceneAccess::CloneTree(const SceneObject& original, ReferenceMap& copies) {
    std::unique_ptr<SceneObject> copy = SceneObject::CreateDetached(original.name_);
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->active_self_ = original.active_self_;
    copy->transform_->CopyLocalPose(*original.transform_);
    copies.Add(original.Id(), *copy);
    copies.Add(original.transform_->Id(), *copy->transform_);

    // Slot 0 is the transform, which the new object already has; its pose was copied above.
    for (std::size_t i = 1; i < original.components_.size(); ++i) {
        const Component& component = *original.components_[i];
        if (component.IsGone()) continue;
        const TypeInfo& type = component.Type();
        if (!type.CanCreate())
            throw std::logic_error("cannot copy " + component.LogName() + ": its type has no factory");
        std::unique_ptr<Component> made = type.CreateComponent();
        type.CopyFields(component, *made);  // type is the exact type, so the casts inside hold
        // Wake later runs the creation hook of a disabled copy but skips its enable hook.
        made->enabled_ = component.enabled_;
        copies.Add(component.Id(), *made);
        copy->Attach(std::move(made), type);
    }
    for (const auto& child : original.children_)
        if (!child->IsGone()) AttachChild(*copy, CloneTree(*child, copies));
    return copy;
}

// Must run after the whole tree is cloned: a field of the first object may refer to the last one,
// which has no entry in copies until then.
void SceneAccess::RemapTree(SceneObject& copy, const ReferenceMap& copies) {
    for (std::size_t i = 1; i < copy.components_.size(); ++i) {
        Component& component = *copy.components_[i];
        component.Type().RemapFields(component, copies);
    }
    for (auto& child : copy.children_) RemapTree(*child, copies);
}

namespace {

std::unique_ptr<SceneObject> Copy(const SceneObject& original) {
    if (original.IsGone()) throw std::invalid_argument("cannot instantiate " + original.LogName() + ": it is destroyed");
    ReferenceMap copies;
    std::unique_ptr<SceneObject> copy = SceneAccess::CloneTree(original, copies);
    SceneAccess::RemapTree(*copy, copies);
    copy->SetName(original.Name() + "(Clone)");
    return copy;
}

} // namespace

SceneObject& World::Instantiate(const SceneObject& original, SceneObject* parent) {
    std::unique_ptr<SceneObject> copy = Copy(original);
    SceneObject& placed = *copy;
    // Under a parent the copied local pose is kept, so the copy sits relative to the new parent as
    // the original did to its own.
    if (parent) {
        SceneAccess::AttachChild(*parent, std::move(copy));
    } else {
        Scene* scene = scenes_->ActiveScene();
        if (!scene) throw std::logic_error("no active scene to instantiate " + original.Name() + " in");
        const Transform& from = original.GetTransform();
        // The copied pose was local to the original's parent. With an unrotated, unscaled parent
        // at (10,0,0) and a local position of (1,0,0), the copy goes to (11,0,0). A root's local
        // rotation is already its world rotation.
        placed.GetTransform().SetPosition(from.Position());
        if (original.Parent()) placed.GetTransform().SetRotation(from.Rotation());
        SceneAccess::AttachRoot(*scene, std::move(copy));
    }
    // Last, so creation and enable hooks see the final parent and pose.
    SceneAccess::SyncHooks(placed);
    return placed;
}

SceneObject& World::Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                                SceneObject* parent) {
    std::unique_ptr<SceneObject> copy = Copy(original);
    SceneObject& placed = *copy;
    if (parent) {
        SceneAccess::AttachChild(*parent, std::move(copy));
    } else {
        Scene* scene = scenes_->ActiveScene();
        if (!scene) throw std::logic_error("no active scene to instantiate " + original.Name() + " in");
        SceneAccess::AttachRoot(*scene, std::move(copy));
    }
    // Applied once the parent is in place, since both are world values even for a child, and
    // before any hook runs.
    placed.GetTransform().SetPosition(position);
    placed.GetTransform().SetRotation(rotation);
    SceneAccess::SyncHooks(placed);
    return placed;
}

} // namespace platform
