#pragma once
// A trigger volume that hides the stroke segments pushed into it: the segment's object is
// deactivated, so it disappears and stops colliding.
#include "platform/physics/components/listeners.h"
#include "platform/scene/component.h"

namespace Corvane {

class NonDrawArea : public platform::Component, public platform::TriggerListener {
public:
    void OnTriggerBegin(platform::Collider& other) override;
};

} // namespace Corvane
