#pragma once
// Starts the shooting controller on the same object at its first frame, for scenes without
// the level start and locations (the catapult demo and tests).
#include "platform/scene/component.h"

namespace Corvane {

class ShootingStarter : public platform::Component {
protected:
    void OnFirstFrame() override;
};

} // namespace Corvane
