#pragma once
// Holds a body still until the player finishes a stroke in its location, then lets it go
// (after Delay, with the velocity Push): the ball or crates a drawing level is about. Left
// alone, nothing moves. Letting go counts as a shot: the location must be won within the
// location manager's shot time. With FailBelowScreen, a body that falls below the lower screen
// edge ends the location as a shot core does (on to the next one when its targets are taken,
// a fail otherwise).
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
