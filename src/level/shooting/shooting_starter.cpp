/*
 * Starts the shot sequence on the first frame through the ShootController on the same object, or
 * logs an error if there is none.
 */
#include "level/shooting/shooting_starter.h"

#include "level/shooting/shoot_controller.h"
#include "platform/log/console.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

void ShootingStarter::OnFirstFrame() {
    ShootController* controller = Object().Get<ShootController>();
    if (!controller) {
        platform::console::Error("ShootingStarter: no ShootController on its object", this);
        return;
    }
    // Needed first, because Activate(nullptr) returns early on an uninitialised controller.
    if (!controller->IsInitialized) controller->Initialize();
    controller->Activate(nullptr);
}

} // namespace Corvane
