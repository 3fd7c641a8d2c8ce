#pragma once
// Turns the pointer into strokes on the drawing board: while the pointer is held, a segment
// copied from the box template is laid every step = segment length x KoeffDist along the
// pointer's path, each one turned towards the next point with zero roll, so the stroke is a
// chain of solid segments in the level's physics. A stroke starts with an invisible anchor
// copied from the circle template. Segments whose front end lies in a forbidden collider
// (layerMaskNonDraw) are laid hidden. Each frame the press is handled first, then the hold
// (also in the frame of the press), then the release.
#include <vector>

#include "level/active/active_object.h"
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
class Location;

class DrawController : public ActiveObject {
public:
    static constexpr float kFarPoint = 999.0f;
    // The fixed depth of the forbidden-area test.
    static constexpr float kOverlapDepth = 0.55f;

    // A stroke laid its first segment.
    platform::Event<> EventLineStartDraw;
    // A stroke that laid at least one segment ended.
    platform::Event<> EventLineCreated;

    // Authored.
    platform::LayerMask layerMaskDrawArea;
    platform::LayerMask layerMaskNonDraw;
    // Active exactly while the controller is.
    platform::Handle<platform::Transform> DrawingBoard;
    platform::Handle<platform::AudioSourceComponent> SoundDrawPoint;
    platform::AssetRef<platform::Prefab> DrawPointBoxPrefab;
    platform::AssetRef<platform::Prefab> DrawPointCirclePrefab;
    float KoeffDist = 0.5f;
    // Receives the new segments; the draw parent controller sets a new one for every stroke.
    platform::Handle<platform::Transform> DrawParent;

    platform::Vector3 LastAllowedPoint{kFarPoint, kFarPoint, kFarPoint};
    platform::Vector3 LastNonAllowedPoint{kFarPoint, kFarPoint, kFarPoint};
    std::vector<platform::Handle<DrawPoint>> DrawPointsList;
    platform::Handle<DrawPoint> LastDrawPoint;

    void Activate() override;
    void Deactivate() override;
    void SetAllowlDraw(bool aAllow) { _allowDraw = aAllow; }
    void SetDrawParent(platform::Transform* aDrawParent) { DrawParent = aDrawParent; }
    void SetShowCursor(bool aShow) { _showCursor = aShow; }
    // Destroys every child of DrawParent.
    void Clear();
    // A ray from the camera towards point (at most 100 long) meets a forbidden collider.
    bool HitNonDrawArea(platform::Vector3 point) const;
    // The board point under the pointer; zero when the pointer is not over the board.
    platform::Vector3 GetHitBoardPoint() const;

    bool AllowDraw() const { return _allowDraw; }
    bool IsStartDraw() const { return _isStartDraw; }
    float SegmentStep() const { return _minDistDraw * KoeffDist; }
    // The board lies under a location: it is live only while the camera stands there.
    Location* BoardLocation() const;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Pressed();
    void Held();
    void Released();
    void PlacePoint(platform::Vector3 q);
    void SegmentEffects(DrawPoint& last);
    void OnLocationReached(Location* aLocation);
    bool LocationMoving() const;

    platform::Handle<platform::CameraComponent> _camera;
    float _minDistDraw = 0.0f;
    std::vector<platform::Vector3> _points;
    platform::Vector3 _curDrawHitPoint;
    bool _allowDraw = true;
    float _sizeOverlap = 0.0f;
    bool _isStartDraw = false;
    bool _showCursor = true;
    // A press seen while drawing was allowed; a hold without one lays nothing.
    bool _pressed = false;
    bool _vibrate = true;
};

} // namespace Corvane
