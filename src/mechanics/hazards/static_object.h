#pragma once
// Static level geometry. A bubble resting on it vanishes after BubbleLiveTime seconds; the
// controller gives every direct child of its object one (with 0 s) unless it has its own.
#include "platform/scene/component.h"

namespace Corvane {

class StaticObject : public platform::Component {
public:
    // Authored.
    float BubbleLiveTime = 0.0f;
};

class StaticObjectController : public platform::Component {
protected:
    void OnFirstFrame() override;
};

} // namespace Corvane
