/*
 * Builds the rope, puts the core at its end and joins the two, then releases them to physics. The
 * core is positioned before it is joined, and rope and core become dynamic after the starting
 * rotation is restored. Once built, a further Build() returns at once, so an early call and
 * OnFirstFrame() can both happen.
 */
#include "mechanics/ropes/pendulum.h"

#include "platform/physics/components/joint.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {
constexpr const char* kSender = "[Pendulum]";
}

void Pendulum::Build() {
    if (_built) return;
    Corvane::Rope* rope = Rope.Get();
    platform::RigidBody* core = Core.Get();
    if (!rope || !core) {
        A::Error("pendulum " + Object().Name() + (rope ? " has no Core" : " has no Rope"), kSender, this);
        return;
    }
    // Set before Initialize(), so a rope that fails there is not tried again, whereas a missing
    // Rope or Core can be.
    _built = true;
    _startRot = GetTransform().EulerAngles();
    if (!rope->Initialize()) return;
    rope->BalansMass(StartSegmentMass, AddSegmentMass);
    rope->JointWithStartBody(Axis.Get());

    platform::Vector3 end = rope->GetEndPoint();
    end.x -= DeltaCorePosition;
    core->GetTransform().SetPosition(end);
    core->SetMass(CoreMass);
    if (!core->Object().Get<platform::Joint>())
        A::Warning("pendulum " + Object().Name() + ": its core " + core->Object().Name() + " has no joint to hang by",
                   kSender, this);
    rope->JointWithEndBody(core);

    GetTransform().SetEulerAngles(_startRot);
    rope->SetDynamic();
    core->SetKinematic(false);
    if (platform::SceneObject* surface = Surface.Get()) surface->SetActive(false);
    rope->HideLastSegment();
}

} // namespace Corvane
