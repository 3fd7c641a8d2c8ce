#pragma once
// A physic material kept as an asset, so that many colliders can share one authored file:
//   {"format": 1, "type": "PhysicMaterial", "friction": 0.1, "bounciness": 0.8}
#include "platform/physics/shapes.h"
#include "platform/scene/asset.h"

namespace platform {

class PhysicMaterial : public Asset {
public:
    float friction = 0.6f;
    float bounciness = 0.0f;
    physics::Combine frictionCombine = physics::Combine::Average;
    physics::Combine bounceCombine = physics::Combine::Average;

    physics::Material Values() const { return {friction, bounciness, frictionCombine, bounceCombine}; }
};

} // namespace platform
