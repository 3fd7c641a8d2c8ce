#pragma once
// Static level geometry. A bubble resting on it vanishes after BubbleLiveTime seconds; the
// controller gives every direct child of its object one (with 0 s) unless it has its own.
// The ground hears the contact, not the bubble: bubbles piled on each other then make no
// contact reports at all.
#include "platform/physics/components/listeners.h"
#include "platform/scene/component.h"

namespace platform {
class SceneObject;
}

namespace Corvane {

class StaticObject;

// A ball that can rest on static ground: told when it lands on some, and when a moving object
// (a DynamicMarker) touches it.
class IGroundRester {
public:
    virtual ~IGroundRester() = default;
    virtual void OnStaticGround(const StaticObject& ground) = 0;
    virtual void OnMovingTouch() = 0;
};

// The rester on the other side of a contact: on the other collider's object or its body's.
IGroundRester* ResterOf(const platform::Collision& collision);

class StaticObject : public platform::Component, public platform::CollisionListener {
public:
    // Authored.
    float BubbleLiveTime = 0.0f;

    void OnCollisionBegin(const platform::Collision& collision) override;
};

class StaticObjectController : public platform::Component {
protected:
    void OnFirstFrame() override;
};

} // namespace Corvane
