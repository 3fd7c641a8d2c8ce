/*
 * Steps through the locations in response to camera movement. Activate builds the list and enters
 * the first location; ChangeLocation then makes a location current, subscribes to its change mover
 * and announces it. When that mover reports EndMove, the handler calls ChangeLocation again, which
 * closes the loop.
 */
#include "level/locations/location_controller.h"

#include <string>

#include "platform/scene/scene_object.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {
constexpr const char* kSender = "[LocationController]";
}

CameraMover* FindChangeMover(const platform::SceneObject& location) {
    CameraMover* found = nullptr;
    // There is no early exit, so a later match replaces an earlier one.
    for (CameraMover* mover : location.FindAllInChildren<CameraMover>())
        if (mover->LocationChange) found = mover;
    return found;
}

void LocationController::Activate() {
    ActiveObject::Activate();
    _locationList = CollectLocationsAbove(*this, kSender);
    EventLocationsInitialized.Raise();
    // ChangeLocation enters the index after the current one, so an authored start of 2 becomes 1
    // here and 2 again there.
    IndCurLocation -= 1;
    ChangeLocation();
}

Location* LocationController::GetLocationByIndex(int aIndex) const {
    if (aIndex < 0 || aIndex >= static_cast<int>(_locationList.size())) return nullptr;
    return _locationList[static_cast<std::size_t>(aIndex)].Get();
}

void LocationController::ChangeLocation() {
    // The target is looked up before any state changes, so a failed step keeps the current
    // location.
    Location* next = GetLocationByIndex(IndCurLocation + 1);
    if (!next) {
        // Past the last location (or a bad authored start): nothing to change to.
        A::Warning("no location " + std::to_string(IndCurLocation + 1) + " to change to", kSender, this);
        return;
    }
    IndCurLocation += 1;
    _curLocation = next;
    FindSceneChangeCamMover();
    A::Log("LocationController ChangeLocation IndCurLocation=" + std::to_string(IndCurLocation));
    EventNewLocationReady.Raise(next);
}

void LocationController::FindSceneChangeCamMover() {
    Location* current = _curLocation.Get();
    if (!current) return;
    if (CameraMover* mover = FindChangeMover(current->Object())) _camMover = mover;
    // Subscriptions to earlier movers stay; without a mover of its own the location listens to
    // the previous one once more.
    if (CameraMover* mover = _camMover.Get())
        mover->EventMove.Add(Life(), this, &LocationController::OnEventMoveHendler);
}

void LocationController::OnEventMoveHendler(CameraEventId aEventId) {
    switch (aEventId) {
        case CameraEventId::EndMove:
            ChangeLocation();
            break;
        case CameraEventId::StartMove:
            // The index moves only at EndMove, so during StartMove _curLocation is still the
            // location being left.
            EventStartChangeLocation.Raise(_curLocation.Get());
            break;
        case CameraEventId::HalfMove:
            break;
    }
}

} // namespace Corvane
