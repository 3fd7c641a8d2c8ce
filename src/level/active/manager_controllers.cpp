#include "level/active/manager_controllers.h"

#include "platform/scene/scene_object.h"

namespace Corvane {

void ManagerControllers::OnCreated() {
    current_ = this;
    controllers_ = Object().FindAllInChildren<IActiveObject>(false);
}

void ManagerControllers::OnDestroyed() {
    controllers_.clear();
    // Cleared even when another registry took over: between levels there is none.
    current_ = nullptr;
}

} // namespace Corvane
