#pragma once
// The location manager of levels won by taking targets (the catapult, the pendulum path):
// counts each location's targets, moves the level camera from location to location, waits
// WinDelay after a location's last target, fails the level when a shot misses, and resumes a
// restarted level at the location where it failed.
//
// Win and fail steps are delayed calls of this controller, so cancelling its pending calls (on
// every location change, on deactivation and on a fail) is what stops stale timers.
#include <vector>

#include "level/active/active_object.h"
#include "level/camera/level_camera.h"
#include "level/locations/location.h"
#include "platform/flow/event.h"
#include "platform/scene/handle.h"
#include "platform/tween/tween.h"

namespace Corvane {

class LocationsController : public ActiveObject {
public:
    // Index of the location the camera last arrived at.
    int CurIndLocation = 0;
    // Authored: seconds between a location's last target and the location's win.
    float WinDelay = 0.8f;

    // Collects the locations (the children of the controller's grandparent) and moves to the
    // first one, or to the saved one after a fail.
    // The camera stands at a location (raised before its core is handed out).
    platform::Event<Location*> EventLocationReached;

    void Activate() override;
    void Deactivate() override;
    void NextLocation();
    void LocationTargetsTaked(platform::Transform* aTraget);
    void LocationWin();
    // The shot core fell below the lower screen edge.
    void OnTragetDownReached();
    // Called at every shot: the location must be won within 6 s.
    void TestTimeFailAflerShot();

    Location* GetLocationByIndex(int aIndex) const;
    Location* CurLocation() const { return _curLocation.Get(); }
    int LocationCount() const { return _countLocations; }
    bool IsLocationChanging() const { return _locationChanging; }

private:
    void CollectLocations();
    // A resumed or started location with a RagrollPosition gets the pendulum ragdoll there.
    void PlacePendulum();
    void ShowPreviousCleared(int index);
    void LocationReached(int index);
    void WinLevel();
    void FailLevel();

    platform::Handle<Location> _curLocation;
    std::vector<platform::Handle<Location>> _locationList;
    platform::Handle<LevelCamera> _levelCamera;
    platform::TweenHandle _cameraMove;
    int _countLocations = 0;
    bool _locationChanging = false;
    bool _hasLocationTargetsTaked = false;
};

} // namespace Corvane
