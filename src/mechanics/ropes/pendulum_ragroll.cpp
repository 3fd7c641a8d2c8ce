/*
 * Holds the ragdoll by unbreakable joints until ArmJoints() gives them their authored break forces
 * back, and fails the level when the ragdoll is reported hurt or torn off. The forces are kept in
 * the order GetAll() lists the axis joints, which ties OnFirstFrame() to ArmJoints(). PlaceAt()
 * and OnPhysicsStep() share _placingSteps to switch the axis between dynamic and kinematic around
 * a jump.
 */
#include "mechanics/ropes/pendulum_ragroll.h"

#include "level/outcome/level_outcome.h"
#include "platform/physics/components/joint.h"
#include "platform/physics/joints.h"
#include "platform/scene/transform.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {
// A joint takes its settings when it is made: switched off and on, it is made again with them,
// its automatic anchor from the poses of now.
void Remake(platform::Joint& joint) {
    joint.SetEnabled(false);
    joint.SetEnabled(true);
}
} // namespace

void PendulumRagroll::OnFirstFrame() {
    if (!Axis.Get()) A::Error("pendulum ragdoll " + Object().Name() + " has no Axis: nothing holds it", "[PendulumRagroll]", this);
    if (platform::RigidBody* axis = Axis.Get())
        for (platform::Joint* joint : axis->Object().GetAll<platform::Joint>()) {
            // Saved before the overwrite, since ArmJoints() has no other source for the authored
            // force.
            _breakForces.push_back(joint->breakForce);
            joint->breakForce = platform::physics::kUnbreakable;
            Remake(*joint);
        }
    Activate();
}

void PendulumRagroll::ArmJoints() {
    if (_armed) return;
    _armed = true;
    platform::RigidBody* axis = Axis.Get();
    if (!axis) return;
    std::size_t i = 0;
    for (platform::Joint* joint : axis->Object().GetAll<platform::Joint>())
        if (i < _breakForces.size()) {
            joint->breakForce = _breakForces[i++];
            Remake(*joint);
        }
}

void PendulumRagroll::OnPartFailCollision(bool blood) {
    if (!IsActive || LevelOutcome::IsWon()) return;
    LevelOutcome::Fail();
    if (platform::RigidBody* axis = Axis.Get())
        for (platform::Joint* joint : axis->Object().GetAll<platform::Joint>()) joint->Destroy();
    if (blood)
        if (Corvane::Ragdoll* ragdoll = Ragdoll.Get()) ragdoll->ShowBlood();
    Deactivate();
}

void PendulumRagroll::PlaceAt(platform::Vector3 aPosition) {
    // While an earlier placing is pending the axis is already dynamic, so the count is not
    // restarted; an axis authored as dynamic is left dynamic.
    if (platform::RigidBody* axis = Axis.Get(); axis && axis->isKinematic) {
        axis->SetKinematic(false);
        _placingSteps = 2;
    }
    GetTransform().SetPosition(aPosition);
}

void PendulumRagroll::OnPhysicsStep() {
    platform::RigidBody* axis = Axis.Get();
    if (!axis) return;
    // From 2, the first step leaves 1 and the axis stays free; the second reaches 0 and makes it
    // kinematic again.
    if (_placingSteps > 0 && --_placingSteps == 0) axis->SetKinematic(true);
    const platform::Vector3 position = axis->GetTransform().Position();
    // An axis that has not moved wakes nothing, which lets a ragdoll at rest sleep.
    if (position == _lastAxisPosition) return;
    _lastAxisPosition = position;
    if (Corvane::Ragdoll* ragdoll = Ragdoll.Get())
        for (platform::RigidBody* body : ragdoll->Object().FindAllInChildren<platform::RigidBody>()) body->WakeUp();
}

void PendulumRagroll::OnLateFrame() {
    platform::SceneObject* cabel = Cabel.Get();
    const platform::RigidBody* axis = Axis.Get();
    if (!cabel || !axis || !cabel->ActiveInHierarchy()) return;
    platform::LineRenderer* line = cabel->Get<platform::LineRenderer>();
    if (!line) return;
    line->worldSpace = true;
    line->SetPointCount(2);
    line->SetPoint(0, cabel->GetTransform().Position());
    line->SetPoint(1, axis->GetTransform().Position());
}

} // namespace Corvane
