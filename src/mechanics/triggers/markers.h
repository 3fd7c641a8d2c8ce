#pragma once
// Marker components, found by type by the pieces that need them.
#include "platform/physics/components/listeners.h"
#include "platform/scene/component.h"

namespace Corvane {

// Its object's position is a tube's spawn point.
class TransformData : public platform::Component {};

// A moving object: touching a bubble that rests on static ground cancels the bubble's countdown.
// It hears the contact itself, so the bubbles need not listen to each other.
class DynamicMarker : public platform::Component, public platform::CollisionListener {
public:
    void OnCollisionBegin(const platform::Collision& collision) override;
};

} // namespace Corvane
