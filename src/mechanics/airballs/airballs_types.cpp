/*
 * Makes the air ball components known to the global type registry under fixed names, together with
 * the fields and methods that can be reached by name. Everything happens in one lambda that runs
 * on the first call. Handlers that the components hook up in code are not listed.
 */
#include "mechanics/airballs/airballs_types.h"

#include "mechanics/airballs/air_ball.h"
#include "mechanics/airballs/air_ball_controller.h"
#include "mechanics/airballs/fan.h"
#include "mechanics/airballs/mouse_trigger.h"
#include "mechanics/cups/cups_types.h"
#include "mechanics/bubbles/tube_controller.h"
#include "platform/render/components/particle_system.h"
#include "platform/render/components/world_text.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "mechanics/bubbles/tube.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

void RegisterAirballsTypes() {
    // A function-local static is initialised once, so calling this function again registers
    // nothing twice. The bool exists only to trigger that.
    static const bool registered = [] {
        // The cup types have their own register function, so callers of this one need not call it
        // separately.
        RegisterCupsTypes();
        auto& types = platform::TypeRegistry::Global();
        // No fields: its two events are subscribed in code, by Fan::OnFirstFrame.
        types.AddComponentType<MouseTrigger>("MouseTrigger");
        types.AddComponentType<AirBall>("AirBall")
            .Field("koefScale", &AirBall::koefScale)
            .Field("CountNeed", &AirBall::CountNeed)
            .Field("ShowOverCount", &AirBall::ShowOverCount)
            .Field("Balloon", &AirBall::Balloon)
            .Field("CounterText", &AirBall::CounterText)
            .Method("StartMoveUp", &AirBall::StartMoveUp);
        // ActiveObject is named as the base type. The OnEvent handlers are left out because
        // Activate subscribes them itself.
        types.AddComponentType<AirBallController, ActiveObject>("AirBallController")
            .Field("TubeController", &AirBallController::TubeController)
            .Field("FailWaitFrames", &AirBallController::FailWaitFrames)
            .Field("YCamPosition", &AirBallController::YCamPosition)
            .Field("DelayAllDeactivate", &AirBallController::DelayAllDeactivate)
            .Method("Activate", &AirBallController::Activate)
            .Method("StartAiballUp", &AirBallController::StartAiballUp)
            .Method("RemoveListeners", &AirBallController::RemoveListeners);
        // A field added to Fan needs its own line here to be reachable by name. &Fan::MouseTrigger
        // is the handle member, not the class of the same name.
        types.AddComponentType<Fan, ActiveObject>("Fan")
            .Field("ButtonStart", &Fan::ButtonStart)
            .Field("MatOff", &Fan::MatOff)
            .Field("MatOn", &Fan::MatOn)
            .Field("Propeller", &Fan::Propeller)
            .Field("Wind", &Fan::Wind)
            .Field("Force", &Fan::Force)
            .Field("MouseTrigger", &Fan::MouseTrigger)
            .Field("WindTrigger", &Fan::WindTrigger)
            .Field("ActiveOnStart", &Fan::ActiveOnStart)
            .Method("Activate", &Fan::Activate)
            .Method("Deactivate", &Fan::Deactivate);
        types.AddComponentType<FanWind>("FanWind");
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
