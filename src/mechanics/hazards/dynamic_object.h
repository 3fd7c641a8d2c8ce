#pragma once
// A movable object of a level. The level's DynamicObjectController initializes every one and
// puts them to rest shortly after the level starts, so stacks do not wobble into each other.
#include "level/active/active_object.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/handle.h"

namespace Corvane {

class LevelCamera;

class DynamicObject : public ActiveObject {
public:
    void Initialize() override;
    platform::RigidBody* Rigidbody() const { return _rigidbody.Get(); }

protected:
    DynamicObject() = default;

    platform::Handle<platform::RigidBody> _rigidbody;
    platform::Handle<LevelCamera> _levelCamera;
};

// Kinds of movable objects, told apart by type.
class MetallObject : public DynamicObject {};
class WoodObject : public DynamicObject {};

} // namespace Corvane
