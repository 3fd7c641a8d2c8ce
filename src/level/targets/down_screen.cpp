/*
 * Looks up the level camera's lower edge marker for the fall tests; a missing camera and an unset
 * marker give the same null result, so callers need one check.
 */
#include "level/targets/down_screen.h"

#include "level/active/manager_controllers.h"
#include "level/camera/level_camera.h"
#include "shell/log/log.h"

namespace Corvane {

platform::Transform* DownScreenMarker(const platform::Component& asker) {
    LevelCamera* camera = ManagerControllers::GetController<LevelCamera>();
    platform::Transform* marker = camera ? camera->DownScreenPosition.Get() : nullptr;
    if (!marker) A::Error("the level has no LevelCamera with a DownScreenPosition; no fall test", "[Targets]", &asker);
    return marker;
}

} // namespace Corvane
