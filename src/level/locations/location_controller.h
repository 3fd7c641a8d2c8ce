#pragma once
// The location manager of line-drawing levels: keeps the list of locations and the current
// one. The next location becomes current when the current location's change mover (the last
// CameraMover with LocationChange under it) finishes its move; listeners hear of both ends.
#include <vector>

#include "level/active/active_object.h"
#include "level/camera/camera_event_id.h"
#include "level/camera/camera_mover.h"
#include "level/locations/location.h"
#include "platform/flow/event.h"
#include "platform/scene/handle.h"

namespace Corvane {

class LocationController : public ActiveObject {
public:
    platform::Event<> EventLocationsInitialized;
    // The location being left, when its change mover starts moving.
    platform::Event<Location*> EventStartChangeLocation;
    // The location that has just become current.
    platform::Event<Location*> EventNewLocationReady;

    // Authored: index of the first location; afterwards the index of the current one.
    int IndCurLocation = 0;

    void Activate() override;
    void ChangeLocation();
    void FindSceneChangeCamMover();
    void OnEventMoveHendler(CameraEventId aEventId);

    Location* GetLocationByIndex(int aIndex) const;
    Location* CurLocation() const { return _curLocation.Get(); }
    const std::vector<platform::Handle<Location>>& LocationList() const { return _locationList; }

private:
    platform::Handle<Location> _curLocation;
    std::vector<platform::Handle<Location>> _locationList;
    platform::Handle<CameraMover> _camMover;
};

// The change mover of a location: the last CameraMover with LocationChange set on the object
// or its active descendants (later ones in hierarchy order win); null when there is none.
CameraMover* FindChangeMover(const platform::SceneObject& location);

} // namespace Corvane
