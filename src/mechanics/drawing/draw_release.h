#pragma once
// Holds a body still until the player finishes a stroke in its location, then lets it go
// (after Delay, with the velocity Push): the ball or crates a drawing level is about. Left
// alone, nothing moves. Once let go, falling below the lower screen edge before the level is
// won fails it.
#include "platform/math/vector3.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace Corvane {

class DrawRelease : public platform::Component {
public:
    // Authored.
    float Delay = 0.3f;
    platform::Vector3 Push;
    bool FailBelowScreen = true;

    void Release();
    bool IsReleased() const { return _released; }

protected:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    void OnLineCreated();

    platform::Handle<platform::RigidBody> _body;
    platform::Handle<platform::Transform> _downPos;
    bool _released = false;
    bool _armed = false;
};

} // namespace Corvane
