#pragma once
// The base of the collider components. A collider belongs to the nearest rigid body on its
// object or up the tree; without one it is static scenery. The object's layer and scale apply.
// Material: the shared asset when one is set, else the collider's own values.
#include <cstdint>
#include <optional>

#include "platform/data/asset_ref.h"
#include "platform/physics/components/physic_material.h"
#include "platform/physics/shapes.h"
#include "platform/scene/component.h"

namespace platform {

class PhysicsSpace;
class RigidBody;

class Collider : public Component {
public:
    // Authored.
    bool isTrigger = false;
    Vector3 center;
    AssetRef<PhysicMaterial> material;
    float friction = 0.6f;
    float bounciness = 0.0f;
    physics::Combine frictionCombine = physics::Combine::Average;
    physics::Combine bounceCombine = physics::Combine::Average;

    void SetTrigger(bool trigger);
    void SetCenter(Vector3 value);
    void SetMaterial(AssetRef<PhysicMaterial> shared);
    // The collider's own values; clears the shared material.
    void SetMaterial(const physics::Material& values);
    physics::Material MaterialValues() const;

    // The body this collider moves with, if any.
    RigidBody* AttachedRigidBody() const;
    physics::ColliderId ColliderId() const { return collider_; }

    // The shape in the collider's own frame, unscaled.
    virtual physics::Shape MakeShape() const = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    // Subclasses call this after changing what MakeShape gives.
    void ShapeChanged();

private:
    friend class PhysicsSpace;

    PhysicsSpace* space_ = nullptr;
    physics::ColliderId collider_;
    RigidBody* owner_ = nullptr;  // the body it is attached to in the simulation
    physics::Pose pose_;          // as the simulation last saw it (body frame, or world)
    Vector3 scale_ = Vector3::one;
    std::uint64_t placedStamp_ = 0;  // the transform's world stamp when pose_ and scale_ were taken
    int layer_ = 0;
    bool shapeDirty_ = false;
};

} // namespace platform
