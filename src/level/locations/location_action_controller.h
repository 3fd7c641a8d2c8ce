#pragma once
// On a location's root object: runs authored calls and clean-up steps on the events of the
// location's change mover (switching off what is left of the location, or of the one before).
#include <vector>

#include "level/camera/camera_event_id.h"
#include "level/camera/camera_mover.h"
#include "level/locations/location.h"
#include "platform/data/callback_list.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace Corvane {

struct ActionItem {
    CameraEventId cameraEventId = CameraEventId::StartMove;
    platform::CallbackList objectCall;
};

class LocationActionController : public platform::Component {
public:
    // Authored.
    bool CurLocationDrawClear = false;
    bool DeactivateCurrentAll = false;
    std::vector<ActionItem> ListActionsItems;
    // The event at which the previous location is switched off.
    CameraEventId cameraEventForLast = CameraEventId::StartMove;
    bool LastLocationDrawClear = true;

    void OnCamEventHendler(CameraEventId aEventId);

protected:
    void OnFirstFrame() override;

private:
    platform::Handle<Location> _lastLocationForDeactivate;
    platform::Handle<CameraMover> _cameraMover;
};

} // namespace Corvane
