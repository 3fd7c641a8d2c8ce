#pragma once
// Touching it loses the level, for anything but a target (targets may lie on it).
#include "platform/physics/components/listeners.h"
#include "platform/scene/component.h"

namespace Corvane {

class FailObject : public platform::Component, public platform::CollisionListener {
public:
    void OnCollisionBegin(const platform::Collision& collision) override;

protected:
    void OnFirstFrame() override;
};

} // namespace Corvane
