#pragma once
// One link of a rope: a rigid body hinged to the link above it. The next link starts at Ass.
#include "level/active/active_object.h"
#include "platform/physics/components/joint_types.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace Corvane {

class Segment : public ActiveObject {
public:
    // Authored: the front end, the rear end where the next link starts, the part just before
    // the rear end, and the visible body.
    platform::Handle<platform::Transform> Face;
    platform::Handle<platform::Transform> Ass;
    platform::Handle<platform::Transform> PreAss;
    platform::Handle<platform::Transform> Body;

    // Takes the hinge and the body on its own object.
    void Initialize() override;
    // Hinges it to aRigidbody (anchored at its Face), or to the world when null.
    void SetJointWith(platform::RigidBody* aRigidbody);
    void UseJointLimit(bool aUse);

    platform::RigidBody* Rigidbody() const { return _rigidbody.Get(); }
    platform::HingeJoint* Hinge() const { return _hingeJoint.Get(); }

    // What a segment template must carry; empty when it is complete.
    static std::string MissingParts(const platform::SceneObject& aTemplate);

private:
    platform::Handle<platform::RigidBody> _rigidbody;
    platform::Handle<platform::HingeJoint> _hingeJoint;
};

} // namespace Corvane
