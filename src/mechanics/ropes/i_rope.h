#pragma once
// A rope a core hangs on, as the catapult drives it.
#include "platform/math/vector3.h"

namespace platform {
class RigidBody;
class Transform;
}

namespace Corvane {

class IRope {
public:
    virtual ~IRope() = default;
    // Remembers the anchor body.
    virtual void Initialize(platform::RigidBody* jointWith) = 0;
    virtual platform::RigidBody* GetJointBody() const = 0;
    // Where a core hangs on the chosen side, in the world.
    virtual platform::Vector3 GetJointPosition() const = 0;
    // Drawn from the anchor to the core, following it every frame.
    virtual void SetActivate() = 0;
    virtual void SetDeacive() = 0;
    virtual void SetCore(platform::Transform* aCore) = 0;
    // +1 or -1: the side of the anchor the core hangs on.
    virtual void SetCourse(int course) = 0;
    virtual float GetLenght() const = 0;
};

} // namespace Corvane
