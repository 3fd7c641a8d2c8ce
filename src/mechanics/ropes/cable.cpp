/*
 * Draws a rope as a two-point line between this object and a core, and tells where and to which
 * body that core is to be joined. Initialize must come first, since it looks up the line renderer.
 * From SetActivate until SetDeacive, each frame moves the far point to the core.
 */
#include "mechanics/ropes/cable.h"

#include "platform/physics/components/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Corvane {

void Cable::Initialize(platform::RigidBody* jointWith) {
    jointWith_ = jointWith;
    ropeLineRenderer_ = Object().Get<platform::LineRenderer>();
    if (auto* line = ropeLineRenderer_.Get()) line->SetEnabled(false);
}

platform::Vector3 Cable::GetJointPosition() const {
    // The local position is used as a point in the cable's own local space: authored catapults
    // place their cable with this in mind.
    platform::Transform& transform = GetTransform();
    // With local position (1, 2, 0), Lenght 3.5 and course -1, the local point becomes (-2.5, 2,
    // 0) before it is taken into world space.
    platform::Vector3 point = transform.LocalPosition();
    point.x += Lenght * static_cast<float>(coreCourse_);
    return transform.TransformPoint(point);
}

void Cable::SetActivate() {
    isActive_ = true;
    platform::LineRenderer* line = ropeLineRenderer_.Get();
    if (!line) return;
    line->worldSpace = true;
    line->SetPointCount(2);
    // Point 0 is written only here; the frame update moves point 1 alone.
    line->SetPoint(0, GetTransform().Position());
    FollowCore();
    line->SetEnabled(true);
}

void Cable::SetDeacive() {
    isActive_ = false;
    if (auto* line = ropeLineRenderer_.Get()) line->SetEnabled(false);
}

void Cable::OnFrame() {
    if (isActive_) FollowCore();
}

void Cable::FollowCore() {
    platform::LineRenderer* line = ropeLineRenderer_.Get();
    platform::Transform* core = core_.Get();
    // Without a core the line keeps its last shape. The count test guards index 1, which exists
    // only once SetActivate has run.
    if (!line || !core || line->PointCount() < 2) return;
    line->SetPoint(1, core->Position());
}

} // namespace Corvane
