#pragma once
// A heavy core hung from a fixed axis on a rope built at its first frame. The rope's links get
// lighter towards the bottom so the chain does not stretch under the core.
#include "mechanics/ropes/rope.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

class Pendulum : public platform::Component {
public:
    // Authored.
    platform::Handle<Corvane::Rope> Rope;
    // Carries the joint that ties it to the rope's last link.
    platform::Handle<platform::RigidBody> Core;
    // Fixed; the rope's first link hangs from it.
    platform::Handle<platform::RigidBody> Axis;
    // Hidden once the pendulum is built.
    platform::Handle<platform::SceneObject> Surface;
    float DeltaCorePosition = 0.0f;
    float CoreMass = 1.0f;
    float StartSegmentMass = 1.0f;
    float AddSegmentMass = 0.5f;

    // Builds the rope and hangs the core; also run before the first frame.
    void Build();
    bool IsBuilt() const { return _built; }

protected:
    void OnFirstFrame() override { Build(); }

private:
    platform::Vector3 _startRot;
    bool _built = false;
};

} // namespace Corvane
