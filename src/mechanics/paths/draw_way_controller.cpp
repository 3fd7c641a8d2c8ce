/*
 * Turns a pointer stroke into a chain of DrawPoint copies that PathPoints() hands out as the path.
 * OnFrame() feeds presses, holds and releases to their handlers: Pressed() resets the state to the
 * pendulum's axis, Held() projects the pointer onto the board, DrawLine() splits the distance
 * covered into steps and DrawPoint() lays one copy per step. LastAllowedPoint carries the end of
 * the laid path from frame to frame, and LastDrawPoint tells whether the next copy is the hidden
 * anchor or a segment. Activate() must run first, since it measures the templates and finds the
 * camera.
 */
#include "mechanics/paths/draw_way_controller.h"

#include "level/active/manager_controllers.h"
#include "level/camera/level_camera.h"
#include "level/locations/locations_controller.h"
#include "level/shooting/cursor_controller.h"
#include "level/shooting/move_controller.h"
#include "level/utils/math_kvant.h"
#include "mechanics/drawing/board_pointer.h"
#include "mechanics/drawing/draw_plane.h"
#include "mechanics/drawing/draw_point.h"
#include "mechanics/ropes/pendulum_ragroll.h"
#include "platform/haptics/haptics.h"
#include "platform/input/input.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/physics_queries.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"
#include "shell/save/save_box_loader.h"

namespace Corvane {

using platform::Vector3;

namespace {

const Corvane::DrawPoint* TemplatePoint(const platform::AssetRef<platform::Prefab>& prefab) {
    return prefab ? prefab->Root().Get<Corvane::DrawPoint>() : nullptr;
}

// The axis the scene's pendulum ragdoll hangs from; null without one.
const platform::RigidBody* PendulumAxis() {
    const auto* pendulum = platform::World::Current().FindFirst<PendulumRagroll>();
    return pendulum ? pendulum->Axis.Get() : nullptr;
}

} // namespace

void DrawWayController::OnFirstFrame() { Activate(); }

void DrawWayController::Activate() {
    ActiveObject::Activate();
    // The box body's z scale is the segment length: with 0.4 and a KoeffDist of 0.5, SegmentStep()
    // is 0.2. Without a template the length stays as it was, 0 at first, and at 0 DrawLine() lays
    // nothing.
    if (const auto* box = TemplatePoint(DrawPointBoxPrefab); box && box->Body.Get())
        _minDistDraw = box->Body.Get()->LocalScale().z;
    if (const auto* circle = TemplatePoint(DrawPointCirclePrefab); circle && circle->Face.Get())
        _sizeOverlap = circle->Face.Get()->LocalScale().z * 0.5f;
    // Strokes are cast through what the player sees: the level camera.
    _camera = nullptr;
    if (auto* rig = ManagerControllers::GetController<LevelCamera>())
        _camera = rig->Object().FindInChildren<platform::CameraComponent>();
    if (!_camera.Get()) _camera = platform::CameraComponent::Main();
    SetAllowlDraw(true);
}

void DrawWayController::Deactivate() {
    ActiveObject::Deactivate();
    if (platform::Transform* board = DrawingBoard.Get()) board->Object().SetActive(false);
    // Forgets the press, so a release that comes later does not start a travel.
    _pressed = false;
    _isStartDraw = false;
    Clear();
    DrawPointsList.clear();
    LastDrawPoint = nullptr;
}

void DrawWayController::SetAllowlDraw(bool aAllow) {
    _allowDraw = aAllow;
    if (platform::Transform* board = DrawingBoard.Get()) board->Object().SetActive(aAllow);
}

std::vector<Vector3> DrawWayController::PathPoints() const {
    std::vector<Vector3> points;
    points.reserve(DrawPointsList.size());
    for (const auto& handle : DrawPointsList) {
        const Corvane::DrawPoint* point = handle.Get();
        // Destroyed points are skipped, so the result can be shorter than DrawPointsList; hidden
        // ones still count.
        if (!point) continue;
        const platform::Transform* face = point->Face.Get();
        points.push_back(face ? face->Position() : point->GetTransform().Position());
    }
    return points;
}

void DrawWayController::Clear() { DestroyChildren(DrawParent.Get()); }

bool DrawWayController::HitNonDrawArea(Vector3 point) const { return BehindNonDrawArea(_camera.Get(), point, layerMaskNonDraw); }

Vector3 DrawWayController::GetHitBoardPoint() const { return PointerOnBoard(_camera.Get(), layerMaskDrawArea); }

bool DrawWayController::LocationMoving() const { return LocationChanging(); }

void DrawWayController::OnFrame() {
    if (!IsActive || !_allowDraw || LocationMoving()) return;
    const platform::Input* input = platform::Input::CurrentOrNull();
    if (!input) return;
    // Pressed() runs before Held(), so the frame of the press can already lay points, and
    // Released() comes last.
    if (input->PointerPressed()) Pressed();
    if ((input->PointerHeld() || input->PointerPressed()) && _pressed) Held();
    if (input->PointerReleased()) Released();
}

void DrawWayController::Pressed() {
    // Checked before anything is cleared: without an axis the earlier path stays.
    const platform::RigidBody* axis = PendulumAxis();
    if (!axis) {
        A::Warning("a path needs a pendulum ragdoll with an axis to start from; nothing is drawn",
                   "[DrawWayController]", this);
        return;
    }
    // A new stroke replaces an earlier path that was not travelled.
    Clear();
    DrawPointsList.clear();
    LastDrawPoint = nullptr;
    const Vector3 start = axis->GetTransform().Position();
    LastAllowedPoint = start;
    LastNonAllowedPoint = start;
    _points.clear();
    _pressed = true;
    _isStartDraw = false;
    _vibrate = SaveBoxLoader::Load().enableVibro;
}

void DrawWayController::Held() {
    const Vector3 h = GetHitBoardPoint();
    if (h == Vector3::zero) return;  // off the board
    // Keeping the last point's z holds the whole stroke at the axis's depth, whatever depth the
    // board was hit at.
    DrawLine(LastAllowedPoint, {h.x, h.y, LastAllowedPoint.z});
}

void DrawWayController::DrawLine(Vector3 aStartPoint, Vector3 aEndPoint) {
    const float step = SegmentStep();
    // Short movements are not lost, as LastAllowedPoint stays put until a point is laid. With a
    // step of 0.2 a pointer 0.15 away is ignored for now, while one 0.25 away goes on to be split.
    if (step <= 0.0f || platform::Distance(aStartPoint, aEndPoint) <= step) return;
    _points.clear();
    MathKvant::GetArrPointsOnSegment(_points, aStartPoint, aEndPoint, step);
    // The first batch keeps its start, so the invisible anchor sits exactly on the axis.
    for (std::size_t i = LastDrawPoint.Get() ? 1 : 0; i < _points.size(); ++i) {
        DrawPoint(_points[i]);
        LastAllowedPoint = _points[i];
        // Laying the anchor raises EventStartDraw, whose listeners may switch drawing off in the
        // middle of the batch.
        if (!IsActive || !_allowDraw) return;
    }
}

void DrawWayController::Released() {
    if (!_pressed) return;
    _pressed = false;
    // A tap that laid no segment starts no travel, but the cursor is hidden all the same.
    if (_isStartDraw)
        if (auto* move = ManagerControllers::GetController<MoveController>()) move->Activate();
    _isStartDraw = false;
    if (auto* cursor = ManagerControllers::GetController<CursorController>()) cursor->HideCursor();
}

void DrawWayController::DrawPoint(Vector3 nextPoint) {
    platform::World& world = platform::World::Current();
    platform::SceneObject* parent = DrawParent.Get() ? &DrawParent.Get()->Object() : nullptr;
    CursorController* cursor = ManagerControllers::GetController<CursorController>();
    Corvane::DrawPoint* last = LastDrawPoint.Get();
    platform::SceneObject* made = nullptr;
    if (!last) {
        if (!DrawPointCirclePrefab) return;
        made = &world.Instantiate(DrawPointCirclePrefab->Root(), parent);
        made->GetTransform().SetPosition(nextPoint);
        // The anchor is not shown, yet it is the first entry of the path.
        made->SetActive(false);
        EventStartDraw.Raise();
        if (cursor) cursor->ShowCursor();
    } else {
        if (!DrawPointBoxPrefab) return;
        made = &world.Instantiate(DrawPointBoxPrefab->Root(), parent);
        last->RemoveLineRender();
        // The count still excludes this segment but includes the anchor, so the pulse comes with
        // the fourth segment, the eighth and so on.
        if (_vibrate && DrawPointsList.size() % 4 == 0) platform::haptics::Request(platform::haptics::Impact::Light);
        platform::Transform& segment = made->GetTransform();
        const platform::Transform* lastFace = last->Face.Get();
        // The segment begins at the previous face, the same spot PathPoints() reports, so that
        // consecutive pieces join up.
        segment.SetPosition(lastFace ? lastFace->Position() : last->GetTransform().Position());
        segment.LookAt(nextPoint);
        const Vector3 turn = segment.EulerAngles();
        segment.SetEulerAngles({turn.x, turn.y, 0.0f});
        const auto* point = made->Get<Corvane::DrawPoint>();
        const platform::Transform* face = point ? point->Face.Get() : nullptr;
        const Vector3 front = face ? face->Position() : segment.Position();
        // The test sphere sits at the fixed kOverlapDepth instead of the stroke's own z, so just
        // the face's x and y matter.
        if (!platform::Physics::OverlapSphere({front.x, front.y, kOverlapDepth}, _sizeOverlap, layerMaskNonDraw).empty())
            made->SetActive(false);  // still a point of the path, not shown
        _isStartDraw = true;
        if (cursor) cursor->NextFrame();
    }
    auto* point = made->Get<Corvane::DrawPoint>();
    DrawPointsList.push_back(point);
    LastDrawPoint = point;
}

} // namespace Corvane
