/*
 * Runs the registered managers from the last to the first. Each is held by a local handle while it
 * works, since finishing or being killed takes it out of the list.
 */
#include "framework/tasks/kiv_task_manager_scenario.h"

#include <algorithm>

namespace Kivhold::Tasks {

void KivTaskManagerScenario::Execute() {
    KivScenario::Execute();
    for (std::size_t i = _managers.size(); i > 0; --i) {
        // With three managers, if the third removes itself and the second, index 2 is skipped and
        // the first still runs.
        if (i > _managers.size()) continue;  // more than one manager left during the pass
        std::shared_ptr<KivTaskManager> manager = _managers[i - 1];  // it may unregister itself
        manager->Execute();
    }
}

void KivTaskManagerScenario::Remove(KivTaskManager* aManager) {
    auto found = std::find_if(_managers.begin(), _managers.end(), [aManager](const auto& m) { return m.get() == aManager; });
    if (found != _managers.end()) _managers.erase(found);
}

void KivTaskManagerScenario::KillAll() {
    for (std::size_t i = _managers.size(); i > 0; --i) {
        if (i > _managers.size()) continue;
        std::shared_ptr<KivTaskManager> manager = _managers[i - 1];
        // Kill unregisters a started manager through Stop, so the list shrinks as the loop goes
        // down.
        manager->Kill();
    }
}

} // namespace Kivhold::Tasks
