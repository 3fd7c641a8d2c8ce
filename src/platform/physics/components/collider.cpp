/*
 * Keeps a collider's authored values and passes its life cycle on to the physics space. Enabling
 * finds the space through the world, while disabling and destroying use the stored space_ and do
 * nothing if there is none. Setters only store values and raise shapeDirty_; they do not touch the
 * simulation themselves.
 */
#include "platform/physics/components/collider.h"

#include "platform/physics/components/physics_space.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/scene_object.h"

namespace platform {

void Collider::OnEnabled() {
    if (World* world = GetWorld()) PhysicsSpace::Of(*world).Enable(*this);
}

void Collider::OnDisabled() {
    if (space_) space_->Disable(*this);
}

void Collider::OnDestroyed() {
    if (space_) space_->Remove(*this);
}

void Collider::ShapeChanged() { shapeDirty_ = true; }

void Collider::SetTrigger(bool trigger) {
    isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetCenter(Vector3 value) {
    center = value;
    ShapeChanged();
}

void Collider::SetMaterial(AssetRef<PhysicMaterial> shared) {
    material = std::move(shared);
    ShapeChanged();
}

void Collider::SetMaterial(const physics::Material& values) {
    // MaterialValues prefers the asset, so leaving it set would hide the values stored below.
    material = nullptr;
    friction = values.friction;
    bounciness = values.bounciness;
    frictionCombine = values.frictionCombine;
    bounceCombine = values.bounceCombine;
    ShapeChanged();
}

physics::Material Collider::MaterialValues() const {
    if (material) return material->Values();
    return {friction, bounciness, frictionCombine, bounceCombine};
}

RigidBody* Collider::AttachedRigidBody() const {
    if (owner_ && !owner_->IsGone()) return owner_;
    // Not handed over yet: what it will belong to at the next step.
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (RigidBody* body = object->Get<RigidBody>()) return body;
    return nullptr;
}

} // namespace platform
