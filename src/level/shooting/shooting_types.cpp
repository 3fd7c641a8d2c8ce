/*
 * Registers the shooting components with the global type registry, together with the fields and
 * methods that can be reached by name. RegisterShootingTypes first runs the registration of the
 * active, cores and ropes types, then adds its own. The work sits in the initializer of a
 * function-local static, so repeated calls do it once. The strings are separate from the C++
 * names, so renaming a member leaves its registered name unchanged until the string is edited too.
 */
#include "level/shooting/shooting_types.h"

#include "level/active/active_types.h"
#include "level/cores/cores_types.h"
#include "level/shooting/catapult.h"
#include "level/shooting/cursor_controller.h"
#include "level/shooting/move_controller.h"
#include "level/shooting/shoot_controller.h"
#include "level/shooting/shooting_starter.h"
#include "level/shooting/side_controller.h"
#include "level/shooting/touch_detector.h"
#include "mechanics/ropes/ropes_types.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

void RegisterShootingTypes() {
    // C++ runs this initializer once even with concurrent first calls; the returned true just
    // gives the static a value.
    static const bool registered = [] {
        // Comes before the types below, which name ActiveObject as their base.
        RegisterActiveTypes();
        RegisterCoresTypes();
        RegisterRopesTypes();
        auto& types = platform::TypeRegistry::Global();
        types.AddComponentType<Catapult, ActiveObject>("Catapult")
            .Field("Rope", &Catapult::Rope)
            .Field("PosCam", &Catapult::PosCam)
            .Field("koeffVelosity", &Catapult::koeffVelosity)
            .Field("Axis", &Catapult::Axis)
            .Field("Side", &Catapult::Side)
            .Field("ShowTrace", &Catapult::ShowTrace);
        // Activate is overloaded, so the cast picks the version that takes an entity. TestFail is
        // the same name that TestLastShoot passes to InvokeRepeating.
        types.AddComponentType<ShootController, ActiveObject>("ShootController")
            .Method("Activate", static_cast<void (ShootController::*)(platform::SceneEntity*)>(&ShootController::Activate))
            .Method("TestLastShoot", &ShootController::TestLastShoot)
            .Method("TestFail", &ShootController::TestFail)
            .Method("LockSideMove", &ShootController::LockSideMove);
        types.AddComponentType<TouchDetector, ActiveObject>("TouchDetector");
        types.AddComponentType<SideController, ActiveObject>("SideController")
            .Field("LeftSideButton", &SideController::LeftSideButton)
            .Field("RightSideButton", &SideController::RightSideButton)
            .Field("CenterSideButton", &SideController::CenterSideButton)
            .Method("ClickLeft", &SideController::ClickLeft)
            .Method("ClickRight", &SideController::ClickRight)
            .Method("ClickCenter", &SideController::ClickCenter)
            .Method("InteractableAllButtons", &SideController::InteractableAllButtons)
            .Method("ShowAllButtons", &SideController::ShowAllButtons);
        types.AddComponentType<ShootingStarter>("ShootingStarter");
        // Marker, SpeedAnim and frameDelay are the authored values; the animation position and
        // step counter are run state and stay unregistered.
        types.AddComponentType<CursorController, ActiveObject>("CursorController")
            .Field("Marker", &CursorController::Marker)
            .Field("SpeedAnim", &CursorController::SpeedAnim)
            .Field("frameDelay", &CursorController::frameDelay)
            .Method("ShowCursor", &CursorController::ShowCursor)
            .Method("HideCursor", &CursorController::HideCursor)
            .Method("NextFrame", &CursorController::NextFrame);
        types.AddComponentType<MoveController, ActiveObject>("MoveController")
            .Field("DurationMove", &MoveController::DurationMove);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
