#pragma once
// Pops every bubble that touches it.
#include "platform/physics/components/listeners.h"
#include "platform/scene/component.h"

namespace Corvane {

class Spikes : public platform::Component, public platform::CollisionListener {
public:
    void OnCollisionBegin(const platform::Collision& collision) override;
};

} // namespace Corvane
