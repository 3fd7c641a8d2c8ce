#include "mechanics/drawing/drawing_types.h"

#include "level/active/active_types.h"
#include "level/shooting/shooting_types.h"
#include "mechanics/drawing/draw_controller.h"
#include "mechanics/drawing/draw_hint.h"
#include "mechanics/drawing/draw_parent_controller.h"
#include "mechanics/drawing/draw_plane.h"
#include "mechanics/drawing/draw_point.h"
#include "mechanics/drawing/draw_release.h"
#include "mechanics/drawing/non_draw_area.h"
#include "platform/haptics/haptics.h"
#include "platform/scene/type_registry.h"
#include "shell/log/log.h"

namespace Corvane {

void RegisterDrawingTypes() {
    static const bool registered = [] {
        RegisterActiveTypes();
        RegisterShootingTypes();  // the cursor and the move controller
        // The desktop haptics write what a phone would feel, at verbose level.
        platform::haptics::SetVerboseLog([](std::string_view line) { A::Verbose(std::string(line)); });
        auto& types = platform::TypeRegistry::Global();
        types.AddComponentType<DrawPoint>("DrawPoint")
            .Field("Face", &DrawPoint::Face)
            .Field("Ass", &DrawPoint::Ass)
            .Field("Body", &DrawPoint::Body)
            .Method("RemoveLineRender", &DrawPoint::RemoveLineRender);
        types.AddComponentType<DrawPlane>("DrawPlane");
        types.AddComponentType<NonDrawArea>("NonDrawArea");
        types.AddComponentType<DrawController, ActiveObject>("DrawController")
            .Field("layerMaskDrawArea", &DrawController::layerMaskDrawArea)
            .Field("layerMaskNonDraw", &DrawController::layerMaskNonDraw)
            .Field("DrawingBoard", &DrawController::DrawingBoard)
            .Field("SoundDrawPoint", &DrawController::SoundDrawPoint)
            .Field("DrawPointBoxPrefab", &DrawController::DrawPointBoxPrefab)
            .Field("DrawPointCirclePrefab", &DrawController::DrawPointCirclePrefab)
            .Field("KoeffDist", &DrawController::KoeffDist)
            .Field("DrawParent", &DrawController::DrawParent)
            .Method("SetAllowlDraw", &DrawController::SetAllowlDraw)
            .Method("Clear", &DrawController::Clear);
        types.AddComponentType<DrawParentController, ActiveObject>("DrawParentController")
            .Method("ClearLastDraw", &DrawParentController::ClearLastDraw);
        types.AddComponentType<DrawHint>("DrawHint").Field("ShowDelay", &DrawHint::ShowDelay);
        types.AddComponentType<DrawRelease>("DrawRelease")
            .Field("Delay", &DrawRelease::Delay)
            .Field("Push", &DrawRelease::Push)
            .Field("FailBelowScreen", &DrawRelease::FailBelowScreen)
            .Method("Release", &DrawRelease::Release);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
