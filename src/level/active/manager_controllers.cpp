/*
 * Collects the active objects below the level's root once at creation and hands out those whose
 * component still exists.
 */
#include "level/active/manager_controllers.h"

#include "platform/scene/scene_object.h"

namespace Corvane {

std::vector<IActiveObject*> ManagerControllers::Controllers() const {
    std::vector<IActiveObject*> live;
    for (const Entry& entry : controllers_)
        if (entry.owner) live.push_back(entry.controller);
    return live;
}

void ManagerControllers::OnCreated() {
    current_ = this;
    controllers_.clear();
    // The cast crosses from the interface to the component that carries it; an object that is no
    // component gets an empty owner and is skipped by lookups.
    for (IActiveObject* controller : Object().FindAllInChildren<IActiveObject>(false))
        controllers_.push_back({dynamic_cast<platform::Component*>(controller), controller});
}

void ManagerControllers::OnDestroyed() {
    controllers_.clear();
    // Cleared even when another registry took over: between levels there is none.
    current_ = nullptr;
}

} // namespace Corvane
