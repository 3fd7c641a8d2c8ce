/*
 * Describes the locations, their markers and both managers to the global type registry under
 * string names. The modules whose types are used here, as base classes or as field types, are
 * registered first. After that each type is added together with the fields and methods that can be
 * reached by name.
 */
#include "level/locations/location_types.h"

#include "level/active/active_types.h"
#include "level/camera/camera_types.h"
#include "level/locations/camera_position.h"
#include "level/locations/location.h"
#include "level/locations/location_action_controller.h"
#include "level/locations/location_controller.h"
#include "level/locations/locations_controller.h"
#include "level/locations/ragroll_position.h"
#include "level/locations/target_marker.h"
#include "platform/data/data_types.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

void RegisterLocationTypes() {
    // The static's initializer runs on the first call only, which is what makes repeated calls
    // harmless.
    static const bool registered = [] {
        RegisterActiveTypes();
        RegisterCameraTypes();    // CameraEventId
        platform::RegisterDataTypes();  // callback lists
        auto& types = platform::TypeRegistry::Global();
        // These three have no fields: their presence on an object, and that object's transform,
        // carry all the information.
        types.AddComponentType<TargetMarker>("TargetMarker");
        types.AddComponentType<CameraPosition>("CameraPosition");
        types.AddComponentType<RagrollPosition>("RagrollPosition");
        // LocationIndex is left out because CollectLocationsAbove assigns it from the hierarchy
        // order.
        types.AddComponentType<Location, ActiveObject>("Location").Field("HideOnInit", &Location::HideOnInit);
        // CurIndLocation is overwritten from the save record on activation, so a value set through
        // this field does not choose the start. In LocationController below, IndCurLocation does.
        // The method strings repeat the C++ spelling letter for letter, and anything that looks
        // them up depends on it.
        types.AddComponentType<LocationsController, ActiveObject>("LocationsController")
            .Field("CurIndLocation", &LocationsController::CurIndLocation)
            .Field("WinDelay", &LocationsController::WinDelay)
            .Method("NextLocation", &LocationsController::NextLocation)
            .Method("LocationWin", &LocationsController::LocationWin)
            .Method("OnTragetDownReached", &LocationsController::OnTragetDownReached)
            .Method("TestTimeFailAflerShot", &LocationsController::TestTimeFailAflerShot);
        types.AddComponentType<LocationController, ActiveObject>("LocationController")
            .Field("IndCurLocation", &LocationController::IndCurLocation)
            .Method("ChangeLocation", &LocationController::ChangeLocation);
        // The record describes the elements of ListActionsItems, a field of the component that
        // follows.
        types.AddRecordType<ActionItem>("ActionItem")
            .Field("cameraEventId", &ActionItem::cameraEventId)
            .Field("objectCall", &ActionItem::objectCall);
        types.AddComponentType<LocationActionController>("LocationActionController")
            .Field("CurLocationDrawClear", &LocationActionController::CurLocationDrawClear)
            .Field("DeactivateCurrentAll", &LocationActionController::DeactivateCurrentAll)
            .Field("ListActionsItems", &LocationActionController::ListActionsItems)
            .Field("cameraEventForLast", &LocationActionController::cameraEventForLast)
            .Field("LastLocationDrawClear", &LocationActionController::LastLocationDrawClear);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
