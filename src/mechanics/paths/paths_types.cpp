/*
 * Registers the path components with the global type registry, under the strings given here.
 * Authored members are listed as fields, while state kept during play is left out;
 * DrawWayController also registers two methods.
 */
#include "mechanics/paths/paths_types.h"

#include "level/active/active_types.h"
#include "mechanics/drawing/drawing_types.h"
#include "mechanics/paths/body_mover.h"
#include "mechanics/paths/draw_way_controller.h"
#include "mechanics/paths/position_without_children.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

void RegisterPathsTypes() {
    // The static local runs the lambda on the first call and not again, so several callers may ask
    // for these types.
    static const bool registered = [] {
        // Comes before the DrawWayController entry, which names ActiveObject as its base.
        RegisterActiveTypes();
        RegisterDrawingTypes();  // the point templates
        auto& types = platform::TypeRegistry::Global();
        types.AddComponentType<BodyMover>("BodyMover")
            .Field("MoveBody", &BodyMover::MoveBody)
            .Field("DurationMove", &BodyMover::DurationMove)
            .Field("MovePoints", &BodyMover::MovePoints);
        types.AddComponentType<PositionWithoutChildren>("PositionWithoutChildren");
        types.AddComponentType<DrawWayController, ActiveObject>("DrawWayController")
            .Field("layerMaskDrawArea", &DrawWayController::layerMaskDrawArea)
            .Field("layerMaskNonDraw", &DrawWayController::layerMaskNonDraw)
            .Field("DrawingBoard", &DrawWayController::DrawingBoard)
            .Field("SoundDrawPoint", &DrawWayController::SoundDrawPoint)
            .Field("DrawPointBoxPrefab", &DrawWayController::DrawPointBoxPrefab)
            .Field("DrawPointCirclePrefab", &DrawWayController::DrawPointCirclePrefab)
            .Field("KoeffDist", &DrawWayController::KoeffDist)
            .Field("DrawParent", &DrawWayController::DrawParent)
            .Method("SetAllowlDraw", &DrawWayController::SetAllowlDraw)
            .Method("Clear", &DrawWayController::Clear);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
