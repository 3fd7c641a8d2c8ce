#pragma once
// A ragdoll hanging from an axis that a drawn path moves. Whatever hurts the ragdoll, or tears
// the joint it hangs by, loses the level; a won level cannot be lost afterwards. The cable is
// drawn from its own object down to the axis while the ragdoll still hangs from its start.
#include <vector>

#include "level/active/active_object.h"
#include "level/characters/i_ragdoll_fail.h"
#include "level/characters/ragdoll.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/line_renderer.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

class PendulumRagroll : public ActiveObject, public IRagdollFail {
public:
    // Authored.
    platform::Handle<Corvane::Ragdoll> Ragdoll;
    platform::Handle<platform::RigidBody> Axis;
    platform::Handle<platform::SceneObject> Cabel;

    // blood: the ragdoll was hurt (not only torn off its axis).
    void OnPartFailCollision(bool blood) override;
    // The axis joints tear at their authored force from now on (a travel has begun). Until then
    // they hold whatever happens: placing the pendulum teleports the ragdoll while the kinematic
    // axis reaches its new place only at the next step, which would tear any joint.
    void ArmJoints();
    // Moves the whole pendulum. The axis is let go for a step so that it jumps there with the
    // ragdoll: a kinematic axis would sweep there within a step and fling what hangs from it.
    void PlaceAt(platform::Vector3 aPosition);

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    // A body at rest sleeps, and a moving kinematic axis does not wake what hangs from it.
    void OnPhysicsStep() override;

private:
    platform::Vector3 _lastAxisPosition;
    std::vector<float> _breakForces;
    bool _armed = false;
    int _placingSteps = 0;
};

} // namespace Corvane
