#pragma once
// One body of a ragdoll. Other components read it as the mark of a ragdoll's body: a zombie of
// the chain levels dies when one touches it, targets count as taken.
#include "level/active/active_object.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics/components/listeners.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/handle.h"

namespace Corvane {

class BaseRagdoll;

class PartRagdoll : public ActiveObject, public platform::CollisionListener {
public:
    void Activate() override;
    void SetMyRagroll(BaseRagdoll* aRagdoll);
    // Remembers the local pose to come back to; the body switches to continuous collision
    // detection, as ragdoll pieces are small and fast.
    void SavePosition();
    // Back to the remembered pose, at rest.
    void ToStartPosition();

    BaseRagdoll* MyRagdoll() const;
    platform::RigidBody* Body() const { return _body.Get(); }

    void OnCollisionBegin(const platform::Collision& collision) override;

private:
    platform::Vector3 _pos;
    platform::Quaternion _rot;
    platform::Handle<platform::RigidBody> _body;
    platform::Handle<BaseRagdoll> _myRagdoll;
};

} // namespace Corvane
