#pragma once
// What Traget and TargetUp share: a body standing in a location that a ragdoll's body (a
// PartRagdoll) knocks loose. Once touched it is pushed by FallForce after it has dropped
// CriticYDist from where it stood; from 2 s on it checks every 0.25 s whether it has fallen
// below the lower screen edge, and is destroyed there (failing the level if nothing touched it).
#include "platform/math/vector3.h"
#include "platform/physics/components/listeners.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace Corvane {

class KnockableTarget : public platform::Component, public platform::CollisionListener {
public:
    // Authored.
    float CriticYDist = 1.0f;
    platform::Vector3 FallForce;

    void OnCollisionBegin(const platform::Collision& collision) override;
    void TestDown();

    bool HasTouched() const { return _hasTouched; }

protected:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    // The ragdoll's touch: what each kind of target does with it.
    virtual void Touched() = 0;

    platform::RigidBody* Body() const { return _rigidbody.Get(); }

    bool _hasTouched = false;

private:
    bool _allowTestDown = false;
    bool _allowTestCollision = true;
    platform::Handle<platform::Transform> _downPos;
    platform::Vector3 _startPos;
    platform::Handle<platform::RigidBody> _rigidbody;
};

// Knocked loose, it counts as a taken target of the current location.
class Traget : public KnockableTarget {
protected:
    void Touched() override;
};

// Knocked loose, it wins the location at once, whatever else still stands.
class TargetUp : public KnockableTarget {
protected:
    void Touched() override;
};

} // namespace Corvane
