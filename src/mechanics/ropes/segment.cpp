/*
 * Implements one rope link. Initialize must run before the joint methods, which do nothing while
 * the hinge handle is empty.
 */
#include "mechanics/ropes/segment.h"

#include <string>

#include "platform/scene/scene_object.h"

namespace Corvane {

void Segment::Initialize() {
    ActiveObject::Initialize();
    _hingeJoint = Object().Get<platform::HingeJoint>();
    _rigidbody = Object().Get<platform::RigidBody>();
}

void Segment::SetJointWith(platform::RigidBody* aRigidbody) {
    platform::HingeJoint* hinge = _hingeJoint.Get();
    // The anchor is in the link's local space, hence the conversion from Face's world position.
    if (!hinge) return;
    // The link turns about its front end, where the link above ends.
    if (const platform::Transform* face = Face.Get()) hinge->anchor = GetTransform().InverseTransformPoint(face->Position());
    hinge->SetConnectedBody(aRigidbody);
}

void Segment::UseJointLimit(bool aUse) {
    // Hands the hinge its own limits back, so only the switch changes and the authored angles
    // survive.
    if (platform::HingeJoint* hinge = _hingeJoint.Get()) hinge->SetLimits(aUse, hinge->limits);
}

std::string Segment::MissingParts(const platform::SceneObject& aTemplate) {
    const Segment* segment = aTemplate.Get<Segment>();
    if (!segment) return "no Segment on its root";
    std::string missing;
    // Joins the gaps into one phrase: without a hinge and a Face the result is "no HingeJoint, no
    // Face".
    auto add = [&missing](const char* part) { missing += (missing.empty() ? "no " : ", no ") + std::string(part); };
    if (!aTemplate.Get<platform::HingeJoint>()) add("HingeJoint");
    if (!aTemplate.Get<platform::RigidBody>()) add("RigidBody");
    if (!segment->Face.Get()) add("Face");
    if (!segment->Ass.Get()) add("Ass");
    return missing;
}

} // namespace Corvane
