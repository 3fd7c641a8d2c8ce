/*
 * Makes the drawing components known to the type registry under the names that level data uses,
 * and attaches value checks to two of them. The checks receive a component and its JSON path and
 * add every problem they find to an issue list, so one pass can report several mistakes. They
 * return early only where the next test would need a missing object. RegisterDrawingTypes is the
 * single entry point and does its work once, however often it is called.
 */
#include "mechanics/drawing/drawing_types.h"

#include "level/active/active_types.h"
#include "level/shooting/shooting_types.h"
#include "mechanics/drawing/draw_controller.h"
#include "mechanics/drawing/draw_hint.h"
#include "mechanics/drawing/draw_parent_controller.h"
#include "mechanics/drawing/draw_pivot.h"
#include "mechanics/drawing/draw_plane.h"
#include "mechanics/drawing/draw_point.h"
#include "mechanics/drawing/draw_release.h"
#include "mechanics/drawing/non_draw_area.h"
#include "platform/data/data_files.h"
#include "platform/scene/data_error.h"
#include "platform/haptics/haptics.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/type_registry.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {

// A segment template must be a DrawPoint with the parts the controller measures and moves.
void CheckTemplate(const platform::AssetRef<platform::Prefab>& prefab, bool box, const std::string& at,
                   platform::IssueList& issues) {
    // The tests below read through the prefab, so a missing one ends the check here.
    if (!prefab) {
        issues.Add(at, "missing: the strokes need their segment template");
        return;
    }
    const DrawPoint* point = prefab->Root().Get<DrawPoint>();
    if (!point) {
        issues.Add(at, "the template's root has no DrawPoint");
        return;
    }
    // Both templates need a Face, because the segment that follows starts there, and the circle is
    // what the first segment follows.
    if (!point->Face.Get()) issues.Add(at, "the template's DrawPoint has no Face");
    // Only the box must have a Body, whose local z scale gives the segment length; the circle is
    // just the invisible anchor and passes without one.
    if (box && !point->Body.Get()) issues.Add(at, "the template's DrawPoint has no Body");
}

// A drawing level that cannot lay a stroke is refused where it is read, not found out mid-level.
void CheckDrawController(const platform::Component& component, const std::string& path, platform::IssueList& issues) {
    // The cast holds because this check is registered under the typeid of DrawController alone.
    const auto& draw = static_cast<const DrawController&>(component);
    CheckTemplate(draw.DrawPointBoxPrefab, true, platform::JsonPathKey(path, "DrawPointBoxPrefab"), issues);
    CheckTemplate(draw.DrawPointCirclePrefab, false, platform::JsonPathKey(path, "DrawPointCirclePrefab"), issues);
    // A mask without bits contains no layer, so no board could ever be found through it.
    if (draw.layerMaskDrawArea.bits == 0)
        issues.Add(platform::JsonPathKey(path, "layerMaskDrawArea"), "expected at least one layer: the board's");
    // Bitwise test for a common layer: masks 6 and 4 share bit 2 and are refused, while 2 and 4
    // share none and pass. A collider on a shared layer would count as board and as forbidden area
    // at once.
    if ((draw.layerMaskDrawArea.bits & draw.layerMaskNonDraw.bits) != 0)
        issues.Add(platform::JsonPathKey(path, "layerMaskNonDraw"), "shares a layer with layerMaskDrawArea");
    const platform::Transform* board = draw.DrawingBoard.Get();
    const std::string boardAt = platform::JsonPathKey(path, "DrawingBoard");
    if (!board) {
        issues.Add(boardAt, "missing: the strokes need a board");
        return;
    }
    // The layer mask alone is not enough: the DrawPlane marker must sit on the board object
    // itself.
    if (!board->Object().Get<DrawPlane>()) issues.Add(boardAt, "the board has no DrawPlane");
    if (!draw.layerMaskDrawArea.Contains(board->Object().Layer()))
        issues.Add(boardAt, "the board's layer " + std::to_string(board->Object().Layer()) + " is not in layerMaskDrawArea");
}

// A pin that reaches nothing, or a lever without weight, would never turn.
void CheckDrawPivot(const platform::Component& component, const std::string& path, platform::IssueList& issues) {
    const auto& pivot = static_cast<const DrawPivot&>(component);
    // Written as a negated comparison so that NaN is refused too; a test for <= 0 would let it
    // through.
    if (!(pivot.Reach > 0.0f)) issues.Add(platform::JsonPathKey(path, "Reach"), "expected a distance above 0");
    if (!(pivot.MassPerSegment > 0.0f))
        issues.Add(platform::JsonPathKey(path, "MassPerSegment"), "expected a mass above 0");
}

} // namespace

void RegisterDrawingTypes() {
    // The initializer of a local static runs on the first call only, so repeated calls from other
    // registration functions add no type twice.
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
        // Both are registered without fields, so level data can only place them on an object, not
        // configure them.
        types.AddComponentType<DrawPlane>("DrawPlane");
        types.AddComponentType<NonDrawArea>("NonDrawArea");
        // The quoted names are separate from the C++ members: renaming a member leaves level data
        // valid, while changing the text breaks levels that use it. Run-time state such as
        // DrawPointsList is left out and cannot be set from data.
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
        platform::AddComponentValueCheck(typeid(DrawController), CheckDrawController);
        types.AddComponentType<DrawParentController, ActiveObject>("DrawParentController")
            .Method("ClearLastDraw", &DrawParentController::ClearLastDraw);
        types.AddComponentType<DrawHint>("DrawHint").Field("ShowDelay", &DrawHint::ShowDelay).Field("AnyLevel", &DrawHint::AnyLevel);
        // Release is registered as a method, so it can also be called by name, without a stroke.
        types.AddComponentType<DrawRelease>("DrawRelease")
            .Field("Delay", &DrawRelease::Delay)
            .Field("Push", &DrawRelease::Push)
            .Field("FailBelowScreen", &DrawRelease::FailBelowScreen)
            .Method("Release", &DrawRelease::Release);
        types.AddComponentType<DrawPivot>("DrawPivot")
            .Field("Reach", &DrawPivot::Reach)
            .Field("MassPerSegment", &DrawPivot::MassPerSegment);
        platform::AddComponentValueCheck(typeid(DrawPivot), CheckDrawPivot);
        // The value itself is unused; the lambda must return something to initialize the static.
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
