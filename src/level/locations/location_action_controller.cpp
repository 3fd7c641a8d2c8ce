/*
 * Answers the events of its location's change mover in a fixed order: authored calls, clean-up of
 * its own location, then clean-up of the one before. The mover is looked up once, on the first
 * frame, and without one nothing is subscribed.
 */
#include "level/locations/location_action_controller.h"

#include "level/active/i_draw_clearer.h"
#include "level/active/manager_controllers.h"
#include "level/camera/camera_mover.h"
#include "level/locations/location_controller.h"
#include "platform/scene/scene_object.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {

void DeactivateAllUnder(const Location& location) {
    for (ActiveObject* object : location.Object().FindAllInChildren<ActiveObject>()) object->Deactivate();
}

} // namespace

void LocationActionController::OnFirstFrame() {
    _cameraMover = FindChangeMover(Object());
    if (CameraMover* mover = _cameraMover.Get())
        mover->EventMove.Add(Life(), this, &LocationActionController::OnCamEventHendler);
}

void LocationActionController::OnCamEventHendler(CameraEventId aEventId) {
    // Items matching the event run in list order, ahead of the checks below, so they run even when
    // the location or its controller is absent.
    for (const ActionItem& item : ListActionsItems)
        if (item.cameraEventId == aEventId) item.objectCall.Invoke();

    const Location* own = Object().Get<Location>();
    auto* locations = ManagerControllers::GetController<LocationController>();
    if (!own || !locations) {
        A::Error("needs a Location on its object and a LocationController in the level", "[LocationActionController]",
                 this);
        return;
    }
    auto* strokes = ManagerControllers::GetController<IDrawClearer>();
    // Strokes are cleared only at the end of the move, and before the location's objects are
    // deactivated.
    if (aEventId == CameraEventId::EndMove && CurLocationDrawClear && strokes)
        strokes->ClearDraw(locations->GetLocationByIndex(own->LocationIndex), "1 " + LogName());
    if (aEventId == CameraEventId::EndMove && DeactivateCurrentAll) {
        if (Location* current = locations->GetLocationByIndex(own->LocationIndex)) DeactivateAllUnder(*current);
    }
    // Index 3 picks location 2; index 0 has none before it and leaves the handle as it was, empty
    // unless set earlier.
    if (own->LocationIndex - 1 >= 0) _lastLocationForDeactivate = locations->GetLocationByIndex(own->LocationIndex - 1);
    if (Location* previous = _lastLocationForDeactivate.Get(); previous && aEventId == cameraEventForLast) {
        DeactivateAllUnder(*previous);
        if (LastLocationDrawClear && strokes) strokes->ClearDraw(previous, "2 " + LogName());
    }
}

} // namespace Corvane
