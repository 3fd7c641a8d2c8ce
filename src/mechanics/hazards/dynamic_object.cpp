/*
 * Extends the base setup by looking up the body and level camera once; Rigidbody() relies on
 * Initialize having run.
 */
#include "mechanics/hazards/dynamic_object.h"

#include "level/active/manager_controllers.h"
#include "level/camera/level_camera.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

void DynamicObject::Initialize() {
    ActiveObject::Initialize();
    _rigidbody = Object().Get<platform::RigidBody>();
    _levelCamera = ManagerControllers::GetController<LevelCamera>();
}

} // namespace Corvane
