/*
 * Switches off the object of the DrawPoint found from the entering collider up its parents;
 * colliders without one are ignored.
 */
#include "mechanics/drawing/non_draw_area.h"

#include "mechanics/drawing/draw_point.h"
#include "platform/physics/components/collider.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

void NonDrawArea::OnTriggerBegin(platform::Collider& other) {
    if (DrawPoint* point = other.Object().FindInParents<DrawPoint>()) point->Object().SetActive(false);
}

} // namespace Corvane
