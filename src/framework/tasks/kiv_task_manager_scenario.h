#pragma once
#include <memory>
#include <vector>

#include "framework/core/kiv_scenario.h"
#include "framework/tasks/kiv_task_manager.h"

namespace Kivhold::Tasks {

// Executes every started manager in Auto mode once per frame, the last registered first, so a
// manager that stops during the pass does not disturb the others.
class KivTaskManagerScenario : public Core::KivScenario {
public:
    KivTaskManagerScenario() : KivScenario("Task Manager Scenario") {}

    void AddedToEngine() override { _managers.clear(); }
    void RemovedFromEngine() override { _managers.clear(); }
    void Execute() override;

    void Add(std::shared_ptr<KivTaskManager> aManager) { _managers.push_back(std::move(aManager)); }
    void Remove(KivTaskManager* aManager);
    void KillAll();

    std::size_t Count() const { return _managers.size(); }

    using KivScenario::Add;
    using KivScenario::Remove;

private:
    std::vector<std::shared_ptr<KivTaskManager>> _managers;
};

} // namespace Kivhold::Tasks
