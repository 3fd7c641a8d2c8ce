#pragma once
// Records the path a pendulum ragdoll will travel: a stroke starts at the ragdoll's axis and,
// while the pointer is held, a point copied from the box template is laid every step =
// segment length x KoeffDist along the pointer's path, turned towards the next point. The
// points are visible while drawn (the path the ragdoll will follow) and carry no colliders.
// Lifting the finger after at least one segment starts the travel (MoveController).
#include <vector>

#include "level/active/active_object.h"
#include "level/shooting/i_path_drawing.h"
#include "platform/audio/components/audio_source_component.h"
#include "platform/data/asset_ref.h"
#include "platform/data/prefab.h"
#include "platform/flow/event.h"
#include "platform/math/vector3.h"
#include "platform/render/components/camera_component.h"
#include "platform/scene/handle.h"
#include "platform/scene/layer_mask.h"
#include "platform/scene/transform.h"

namespace Corvane {

class DrawPoint;

class DrawWayController : public ActiveObject, public IPathDrawing {
public:
    static constexpr float kFarPoint = 999.0f;
    static constexpr float kOverlapDepth = 0.55f;

    // The start anchor of a stroke was placed on the axis.
    platform::Event<> EventStartDraw;

    // Authored, as the line drawing's.
    platform::LayerMask layerMaskDrawArea;
    platform::LayerMask layerMaskNonDraw;
    platform::Handle<platform::Transform> DrawingBoard;
    platform::Handle<platform::AudioSourceComponent> SoundDrawPoint;  // not played
    platform::AssetRef<platform::Prefab> DrawPointBoxPrefab;
    platform::AssetRef<platform::Prefab> DrawPointCirclePrefab;
    float KoeffDist = 0.5f;
    platform::Handle<platform::Transform> DrawParent;

    platform::Vector3 LastAllowedPoint{kFarPoint, kFarPoint, kFarPoint};
    platform::Vector3 LastNonAllowedPoint{kFarPoint, kFarPoint, kFarPoint};
    std::vector<platform::Handle<Corvane::DrawPoint>> DrawPointsList;
    platform::Handle<Corvane::DrawPoint> LastDrawPoint;

    void Activate() override;
    // Hides the board and destroys the drawn path.
    void Deactivate() override;
    void SetAllowlDraw(bool aAllow) override;
    std::vector<platform::Vector3> PathPoints() const override;
    platform::Event<>& StartDrawEvent() override { return EventStartDraw; }
    void Clear();
    bool HitNonDrawArea(platform::Vector3 point) const;
    platform::Vector3 GetHitBoardPoint() const;
    void DrawLine(platform::Vector3 aStartPoint, platform::Vector3 aEndPoint);
    void DrawPoint(platform::Vector3 nextPoint);

    bool AllowDraw() const { return _allowDraw; }
    bool IsStartDraw() const { return _isStartDraw; }
    float SegmentStep() const { return _minDistDraw * KoeffDist; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Pressed();
    void Held();
    void Released();
    bool LocationMoving() const;

    platform::Handle<platform::CameraComponent> _camera;
    float _minDistDraw = 0.0f;
    std::vector<platform::Vector3> _points;
    bool _allowDraw = true;
    float _sizeOverlap = 0.0f;
    bool _isStartDraw = false;
    bool _pressed = false;
    bool _vibrate = true;
};

} // namespace Corvane
