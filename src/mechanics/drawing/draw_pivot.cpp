#include "mechanics/drawing/draw_pivot.h"

#include <cmath>

#include "level/active/manager_controllers.h"
#include "level/characters/part_ragdoll.h"
#include "level/locations/location.h"
#include "level/locations/locations_controller.h"
#include "mechanics/drawing/draw_controller.h"
#include "mechanics/drawing/draw_point.h"
#include "platform/physics/body.h"
#include "platform/physics/components/joint_types.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

using platform::Vector3;

namespace {
// Distance in the board's plane: the pin and the stroke lie at different depths.
float PlaneDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}
} // namespace

void DrawPivot::OnFirstFrame() {
    if (auto* draw = ManagerControllers::GetController<DrawController>())
        draw->EventLineCreated.Add(Life(), this, &DrawPivot::OnLineCreated);
}

void DrawPivot::OnLineCreated() {
    // A lever taken back (the clear button) frees the pin for the next stroke.
    if (_lever.Get()) return;
    const Location* own = Object().FindInParents<Location>(true);
    const auto* locations = ManagerControllers::GetController<LocationsController>();
    if (own && locations && locations->CurLocation() != own) return;
    const auto* draw = ManagerControllers::GetController<DrawController>();
    if (!draw) return;
    const Vector3 pin = GetTransform().Position();
    platform::SceneObject* stroke = nullptr;
    int segments = 0;
    bool near = false;
    for (const auto& handle : draw->DrawPointsList) {
        const DrawPoint* point = handle.Get();
        // The hidden anchor and the hidden segments in forbidden areas are no part of the lever.
        if (!point || !point->Object().ActiveSelf() || !point->Body.Get()) continue;
        stroke = point->Object().Parent();
        ++segments;
        if (PlaneDistance(point->Body.Get()->Position(), pin) <= Reach) near = true;
    }
    if (!near || !stroke) return;
    platform::RigidBody& body = stroke->Add<platform::RigidBody>();
    body.SetMass(MassPerSegment * static_cast<float>(segments));
    body.SetConstraints(platform::physics::FreezePositionZ | platform::physics::FreezeRotationX |
                        platform::physics::FreezeRotationY);
    platform::HingeJoint& hinge = stroke->Add<platform::HingeJoint>();
    hinge.anchor = stroke->GetTransform().InverseTransformPoint({pin.x, pin.y, stroke->GetTransform().Position().z});
    hinge.SetAxis({0.0f, 0.0f, 1.0f});
    stroke->Add<PartRagdoll>();
    _lever = &body;
}

} // namespace Corvane
