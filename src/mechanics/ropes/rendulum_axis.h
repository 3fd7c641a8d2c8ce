#pragma once
// On the axis a pendulum ragdoll hangs from: its joint torn under force loses the level, and a
// target coin passing through its trigger is collected.
#include "platform/physics/components/listeners.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace Corvane {

class PendulumRagroll;

class RendulumAxis : public platform::Component,
                     public platform::JointBreakListener,
                     public platform::TriggerListener {
public:
    // Authored.
    platform::Handle<Corvane::PendulumRagroll> PendulumRagroll;

    void OnJointBroken(float force) override;
    void OnTriggerBegin(platform::Collider& other) override;
};

} // namespace Corvane
