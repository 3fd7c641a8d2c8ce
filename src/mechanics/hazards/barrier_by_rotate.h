#pragma once
// A barrier that slides along its local x as another object turns about z: every physics step
// it moves by the change of that angle (degrees) times koeffSpeed, within LimitXPos. A jump of
// 100 degrees or more in one step is the angle wrapping round 0/360 and moves nothing.
#include "platform/math/vector2.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Transform;
}

namespace Corvane {

class BarrierByRotate : public platform::Component {
public:
    // Authored.
    platform::Handle<platform::Transform> RotatedObject;
    float koeffSpeed = 1.0f;
    platform::Vector2 LimitXPos{0.0f, 0.0f};

    bool IsActive = false;
    float _deltaRotate = 0.0f;
    float _lastRotate = 0.0f;

protected:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
};

} // namespace Corvane
