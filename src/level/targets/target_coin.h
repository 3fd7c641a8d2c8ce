#pragma once
// A coin a ragdoll's body collects: collecting it counts as a taken target. Knocked by any
// other moving body it starts checking whether it has fallen below the lower screen edge, which
// fails the level unless it was collected.
#include <string>

#include "platform/math/vector3.h"
#include "platform/physics/components/listeners.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace Corvane {

class TargetCoin : public platform::Component, public platform::CollisionListener {
public:
    // Authored.
    platform::Handle<platform::ParticleSystem> TakeEffect;
    std::string NameTakeSound = "TakeTarget_1";

    void OnCollisionBegin(const platform::Collision& collision) override;
    void SetTouch();
    void TestDown();

    bool IsCollected() const { return _hasRagdollTouched; }
    bool IsFallTestRunning() const { return _hasNoRagdollTouched; }

protected:
    void OnFirstFrame() override;

private:
    platform::Handle<platform::Transform> _downPos;
    bool _hasRagdollTouched = false;
    bool _hasNoRagdollTouched = false;
    platform::Vector3 _startPos;
    platform::Handle<platform::RigidBody> _rigidbody;
    bool _allowTestCollision = false;
};

} // namespace Corvane
