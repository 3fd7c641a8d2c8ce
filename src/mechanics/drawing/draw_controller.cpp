/*
 * Turns a pointer drag into a chain of segment objects on the board. OnFrame passes a press to
 * Pressed, which resets the stroke, movement to Held, which cuts the distance covered into steps,
 * and a release to Released, which announces the finished line. PlacePoint builds each step from
 * LastDrawPoint, so points have to arrive in stroke order. When the board belongs to a location,
 * reaching that location switches drawing on and reaching another switches it off.
 */
#include "mechanics/drawing/draw_controller.h"

#include "level/active/manager_controllers.h"
#include "level/camera/level_camera.h"
#include "level/locations/location.h"
#include "level/locations/locations_controller.h"
#include "level/shooting/cursor_controller.h"
#include "level/shooting/move_controller.h"
#include "level/utils/math_kvant.h"
#include "mechanics/drawing/board_pointer.h"
#include "mechanics/drawing/draw_plane.h"
#include "mechanics/drawing/draw_point.h"
#include "platform/haptics/haptics.h"
#include "platform/input/input.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/physics_queries.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "shell/save/save_box_loader.h"

namespace Corvane {

using platform::Vector3;

namespace {

const DrawPoint* TemplatePoint(const platform::AssetRef<platform::Prefab>& prefab) {
    return prefab ? prefab->Root().Get<DrawPoint>() : nullptr;
}

// The camera the level is seen through: the level camera's, over the boot scene's main camera.
platform::CameraComponent* LevelView() {
    if (auto* rig = ManagerControllers::GetController<LevelCamera>())
        if (auto* camera = rig->Object().FindInChildren<platform::CameraComponent>()) return camera;
    return platform::CameraComponent::Main();
}

} // namespace

void DrawController::OnFirstFrame() {
    // Runs even if the board must wait; Deactivate below then hides it until OnLocationReached.
    Activate();
    if (auto* locations = ManagerControllers::GetController<LocationsController>())
        locations->EventLocationReached.Add(Life(), this, &DrawController::OnLocationReached);
    // A board of one location waits for the camera to stand there.
    if (BoardLocation()) Deactivate();
}

void DrawController::Activate() {
    ActiveObject::Activate();
    if (const DrawPoint* box = TemplatePoint(DrawPointBoxPrefab); box && box->Body.Get())
        _minDistDraw = box->Body.Get()->LocalScale().z;
    if (const DrawPoint* circle = TemplatePoint(DrawPointCirclePrefab); circle && circle->Face.Get())
        _sizeOverlap = circle->Face.Get()->LocalScale().z * 0.5f;
    _camera = LevelView();
    if (platform::Transform* board = DrawingBoard.Get()) board->Object().SetActive(true);
    _allowDraw = true;
}

void DrawController::Deactivate() {
    ActiveObject::Deactivate();
    _allowDraw = false;
    // The stroke in progress ends here without EventLineCreated.
    _pressed = false;
    _isStartDraw = false;
    if (platform::Transform* board = DrawingBoard.Get()) board->Object().SetActive(false);
}

Location* DrawController::BoardLocation() const {
    const platform::Transform* board = DrawingBoard.Get();
    return board ? board->Object().FindInParents<Location>(true) : nullptr;
}

void DrawController::OnLocationReached(Location* aLocation) {
    Location* own = BoardLocation();
    // A board outside a location is not affected by arrivals and stays as it is.
    if (!own) return;
    if (own == aLocation)
        Activate();
    else if (IsActive)
        Deactivate();
}

bool DrawController::LocationMoving() const { return LocationChanging(); }

void DrawController::Clear() { DestroyChildren(DrawParent.Get()); }

bool DrawController::HitNonDrawArea(Vector3 point) const { return BehindNonDrawArea(_camera.Get(), point, layerMaskNonDraw); }

Vector3 DrawController::GetHitBoardPoint() const { return PointerOnBoard(_camera.Get(), layerMaskDrawArea); }

void DrawController::OnFrame() {
    if (!IsActive || !_allowDraw || LocationMoving()) return;
    const platform::Input* input = platform::Input::CurrentOrNull();
    if (!input) return;
    if (input->PointerPressed()) Pressed();
    // A press also counts as held in the same frame, and _pressed keeps a drag that began while
    // drawing was off from laying points.
    if ((input->PointerHeld() || input->PointerPressed()) && _pressed) Held();
    if (input->PointerReleased()) Released();
}

void DrawController::Pressed() {
    // Only the list is emptied; the objects of earlier strokes are left in the scene.
    DrawPointsList.clear();
    const Vector3 p = GetHitBoardPoint();
    LastDrawPoint = nullptr;
    LastAllowedPoint = p;
    LastNonAllowedPoint = p;
    _points.clear();
    _pressed = true;
    // Read once a stroke: a player who switched vibration off feels nothing.
    _vibrate = SaveBoxLoader::Load().enableVibro;
}

void DrawController::Held() {
    const Vector3 h = GetHitBoardPoint();
    _curDrawHitPoint = h;
    const float step = SegmentStep();
    // Movement of up to one step is left to add up, since LastAllowedPoint moves only in the loop
    // below. With a step of 0.5, a move of 0.3 places nothing, and a further 0.3 in the same
    // direction exceeds the step.
    if (step <= 0.0f || platform::Distance(LastAllowedPoint, h) <= step) return;
    _points.clear();
    MathKvant::GetArrPointsOnSegment(_points, LastAllowedPoint, h, step);
    for (std::size_t i = 1; i < _points.size(); ++i) {
        PlacePoint(_points[i]);
        LastAllowedPoint = _points[i];
        // A handler of the stroke's events may have stopped drawing.
        if (!IsActive) return;
    }
}

void DrawController::Released() {
    _pressed = false;
    // True only once a segment has been laid, so a mere tap neither activates the MoveController
    // nor raises EventLineCreated.
    if (_isStartDraw) {
        if (auto* move = ManagerControllers::GetController<MoveController>()) move->Activate();
        EventLineCreated.Raise();
    }
    _isStartDraw = false;
    if (_showCursor)
        if (auto* cursor = ManagerControllers::GetController<CursorController>()) cursor->HideCursor();
}

void DrawController::PlacePoint(Vector3 q) {
    platform::World& world = platform::World::Current();
    platform::SceneObject* parent = DrawParent.Get() ? &DrawParent.Get()->Object() : nullptr;
    CursorController* cursor = _showCursor ? ManagerControllers::GetController<CursorController>() : nullptr;
    DrawPoint* last = LastDrawPoint.Get();
    platform::SceneObject* made = nullptr;
    // The first point of a stroke becomes a hidden anchor; from the second on, each point adds a
    // segment that starts at the previous one and faces the new point.
    if (!last) {
        if (!DrawPointCirclePrefab) return;
        made = &world.Instantiate(DrawPointCirclePrefab->Root(), parent);
        made->GetTransform().SetPosition(q);
        // Only the anchor of the stroke's start.
        made->SetActive(false);
        if (cursor) cursor->ShowCursor();
    } else {
        if (!DrawPointBoxPrefab) return;
        made = &world.Instantiate(DrawPointBoxPrefab->Root(), parent);
        SegmentEffects(*last);
        platform::Transform& segment = made->GetTransform();
        const platform::Transform* lastFace = last->Face.Get();
        // Starting at the previous point's face joins the segments end to end; its own position is
        // the fallback when it has no face.
        segment.SetPosition(lastFace ? lastFace->Position() : last->GetTransform().Position());
        segment.LookAt(q);
        const Vector3 turn = segment.EulerAngles();
        segment.SetEulerAngles({turn.x, turn.y, 0.0f});
        DrawPoint* point = made->Get<DrawPoint>();
        const platform::Transform* face = point ? point->Face.Get() : nullptr;
        const Vector3 front = face ? face->Position() : segment.Position();
        // Tested at the x and y of the new segment's front but at the fixed kOverlapDepth,
        // whatever depth the segment has. A blocked segment still becomes LastDrawPoint, so the
        // next one continues from it.
        if (!platform::Physics::OverlapSphere({front.x, front.y, kOverlapDepth}, _sizeOverlap, layerMaskNonDraw).empty())
            made->SetActive(false);  // stays in the stroke, hidden and no longer solid
        if (!_isStartDraw) {
            // Set before the event, so that a handler calling Deactivate leaves it cleared.
            _isStartDraw = true;
            EventLineStartDraw.Raise();
        }
        if (cursor) cursor->NextFrame();
    }
    DrawPoint* point = made->Get<DrawPoint>();
    DrawPointsList.push_back(point);
    LastDrawPoint = point;
}

// Runs before the new point is listed, so n counts the earlier points, the anchor included: the
// first segment sees 1, the second 2. Vibration therefore comes with every second segment on iOS
// and every fourth on Android.
void DrawController::SegmentEffects(DrawPoint& last) {
    const std::size_t n = DrawPointsList.size();
    last.RemoveLineRender();
    if (!_vibrate) return;
    switch (platform::haptics::DeviceFamily()) {
        case platform::haptics::Family::Ios:
            if (n % 2 == 0) platform::haptics::Request(platform::haptics::Impact::Soft);
            break;
        case platform::haptics::Family::Android:
            if (n % 4 == 0) platform::haptics::Request(platform::haptics::Impact::Light);
            break;
    }
}

} // namespace Corvane
