/*
 * Registers the camera components, with their fields and callable methods, under text names in the
 * global type registry. One function does it all, once: first the active-object and tween types
 * that the later entries build on, then the event enum, then the components. The strings repeat
 * the C++ spelling, odd ones such as LimitRght included, and anything that looks a member up by
 * name depends on them staying as they are.
 */
#include "level/camera/camera_types.h"

#include "level/active/active_types.h"
#include "level/cores/base_core.h"
#include "level/camera/activator_camera_became.h"
#include "level/camera/area_camera_move.h"
#include "level/camera/cam_move_trigger.h"
#include "level/camera/camera_event_id.h"
#include "level/camera/camera_mover.h"
#include "level/camera/level_camera.h"
#include "level/camera/move_camera_trigger.h"
#include "level/camera/scroll_target_performer.h"
#include "level/camera/swipe_y_detector.h"
#include "platform/scene/type_registry.h"
#include "platform/tween/tween_types.h"

namespace Corvane {

void RegisterCameraTypes() {
    // Later calls find the static already set and return without touching the registry.
    static const bool registered = [] {
        // Goes first because LevelCamera, CameraMover and others below name ActiveObject as their
        // base.
        RegisterActiveTypes();
        platform::RegisterTweenTypes();  // the movers' Ease
        auto& types = platform::TypeRegistry::Global();
        // Listed by number, not by time: HalfMove is 2 but is scheduled for half the duration, so
        // a move of 2 seconds raises it after 1.
        types.AddEnum<CameraEventId>("CameraEventId", {{CameraEventId::StartMove, "StartMove"},
                                                       {CameraEventId::EndMove, "EndMove"},
                                                       {CameraEventId::HalfMove, "HalfMove"}});
        // Only the class's own methods are listed; Initialize, Activate and Deactivate are
        // registered on ActiveObject.
        types.AddComponentType<LevelCamera, ActiveObject>("LevelCamera")
            .Field("Confeti", &LevelCamera::Confeti)
            .Field("GradientBolder", &LevelCamera::GradientBolder)
            .Field("ShowGradient", &LevelCamera::ShowGradient)
            .Field("StartPosition", &LevelCamera::StartPosition)
            .Field("SpeedToCore", &LevelCamera::SpeedToCore)
            .Field("LimitLeft", &LevelCamera::LimitLeft)
            .Field("LimitRght", &LevelCamera::LimitRght)
            .Field("DownScreenPosition", &LevelCamera::DownScreenPosition)
            .Field("StartPos", &LevelCamera::StartPos)
            .Method("MoveToStartPosition", &LevelCamera::MoveToStartPosition)
            .Method("MoveToLevelCenter", &LevelCamera::MoveToLevelCenter)
            .Method("MoveToCore", &LevelCamera::MoveToCore);
        // EventMove is left out because it is a run-time event, not an authored value. Activate
        // needs no entry of its own: the pointer registered on ActiveObject is to a virtual
        // method, so a call through it reaches the mover's override.
        types.AddComponentType<CameraMover, ActiveObject>("CameraMover")
            .Field("YCamPosition", &CameraMover::YCamPosition)
            .Field("Duration", &CameraMover::Duration)
            .Field("PauseOnStart", &CameraMover::PauseOnStart)
            .Field("Ease", &CameraMover::Ease)
            .Field("Enable", &CameraMover::Enable)
            .Field("LocationChange", &CameraMover::LocationChange)
            .Field("RemoveCurrentDrawOnStart", &CameraMover::RemoveCurrentDrawOnStart)
            .Field("RemoveCurrentDrawOnEnd", &CameraMover::RemoveCurrentDrawOnEnd)
            .Field("HideObjectsOnEnd", &CameraMover::HideObjectsOnEnd)
            .Field("DeactivateOnEnd", &CameraMover::DeactivateOnEnd)
            .Field("DeactivateOnStart", &CameraMover::DeactivateOnStart);
        // Registered without ActiveObject as a base, so its Activate and Deactivate have to be
        // listed here.
        types.AddComponentType<MoveCameraTrigger>("MoveCameraTrigger")
            .Field("MinTriggeredCount", &MoveCameraTrigger::MinTriggeredCount)
            .Field("MinTimeBetween", &MoveCameraTrigger::MinTimeBetween)
            .Field("YCamPosition", &MoveCameraTrigger::YCamPosition)
            .Method("Activate", &MoveCameraTrigger::Activate)
            .Method("Deactivate", &MoveCameraTrigger::Deactivate)
            .Method("BallEntered", &MoveCameraTrigger::BallEntered);
        types.AddComponentType<CamMoveTrigger>("CamMoveTrigger").Method("BubbleEntered", &CamMoveTrigger::BubbleEntered);
        // The mover and collider handles are not fields, since the first frame fills them from the
        // object itself.
        types.AddComponentType<AreaCameraMove, ActiveObject>("AreaCameraMove")
            .Method("BubbleEntered", &AreaCameraMove::BubbleEntered);
        // The field "ActiveObject" is the handle to the target and shares its name with the
        // component type registered earlier.
        types.AddComponentType<ActivatorCameraBecame>("ActivatorCameraBecame")
            .Field("ActiveObject", &ActivatorCameraBecame::ActiveObject)
            .Field("ActivateOnVisible", &ActivatorCameraBecame::ActivateOnVisible)
            .Field("DeactivateOninvisible", &ActivatorCameraBecame::DeactivateOninvisible);
        types.AddComponentType<SwipeYDetector, ActiveObject>("SwipeYDetector")
            .Field("allowScreenWidth", &SwipeYDetector::allowScreenWidth)
            .Field("SlowDownKoeffOnUp", &SwipeYDetector::SlowDownKoeffOnUp)
            .Field("Koeff", &SwipeYDetector::Koeff);
        types.AddComponentType<ScrollTargetPerformer, ActiveObject>("ScrollTargetPerformer")
            .Field("swipeXDetector", &ScrollTargetPerformer::swipeXDetector)
            .Field("target", &ScrollTargetPerformer::target)
            .Field("Lock", &ScrollTargetPerformer::Lock)
            .Field("ClampXPosition", &ScrollTargetPerformer::ClampXPosition)
            .Method("SetPosition", &ScrollTargetPerformer::SetPosition);
        // The value only gives the static something to hold; the work is in the calls above.
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
