/*
 * Casts rays from the camera for the drawing code, to find the board under the pointer and to
 * detect forbidden colliders, and adds small helpers for clearing a drawing and for pausing while
 * locations change. The functions keep no state, and a missing camera gives zero or false.
 */
#include "mechanics/drawing/board_pointer.h"

#include "level/active/manager_controllers.h"
#include "level/locations/locations_controller.h"
#include "mechanics/drawing/draw_plane.h"
#include "platform/input/input.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/physics_queries.h"
#include "platform/render/components/camera_component.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

platform::Vector3 PointerOnBoard(const platform::CameraComponent* camera, platform::LayerMask drawArea) {
    const platform::Input* input = platform::Input::CurrentOrNull();
    if (!camera || !input) return platform::Vector3::zero;
    const platform::Ray ray = camera->ScreenPointToRay(input->PointerPosition());
    // Hits are tried in the order RaycastAll returns them, and colliders without a DrawPlane are
    // passed over, so other objects on the same layers do not block the board.
    for (const platform::ColliderHit& hit :
         platform::Physics::RaycastAll(ray.origin, ray.direction, kBoardRayLength, drawArea))
        if (hit.collider && hit.collider->Object().Get<DrawPlane>()) return hit.point;
    return platform::Vector3::zero;
}

bool BehindNonDrawArea(const platform::CameraComponent* camera, platform::Vector3 point, platform::LayerMask nonDraw) {
    if (!camera) return false;
    const platform::Vector3 from = camera->GetTransform().Position();
    const platform::Vector3 direction = (point - from).Normalized();  // zero for a zero-length direction
    // Only the direction to the point counts: the ray runs the full kBoardRayLength, however near
    // the point is.
    return platform::Physics::Raycast(from, direction, kBoardRayLength, nonDraw).has_value();
}

void DestroyChildren(platform::Transform* parent) {
    if (!parent) return;
    platform::SceneObject& object = parent->Object();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) object.Child(i).Destroy();
}

bool LocationChanging() {
    const auto* locations = ManagerControllers::GetController<LocationsController>();
    // A level without a LocationsController counts as standing still.
    return locations && locations->IsLocationChanging();
}

} // namespace Corvane
