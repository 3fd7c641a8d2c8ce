/*
 * Gathers tubes into lists of handles so that a group can be stopped with one call. TubeController
 * adds to its list and keeps what is already there, because a cup may register its tube before or
 * after Activate runs; EnemyTubeController rebuilds its list from scratch on each Activate.
 */
#include "mechanics/bubbles/tube_controller.h"

#include <algorithm>

#include "mechanics/bubbles/tube.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {

std::vector<Tube*> SceneTubes() {
    platform::World* world = platform::World::CurrentOrNull();
    return world ? world->FindAll<Tube>() : std::vector<Tube*>{};
}

} // namespace

void TubeController::Activate() {
    ActiveObject::Activate();
    for (Tube* tube : SceneTubes()) AddTube(tube);
}

// Searching for the live pointer first keeps one entry per tube, so the scene search and a cup can
// both report the same one.
void TubeController::AddTube(Tube* aTube) {
    if (!aTube) return;
    const bool listed = std::any_of(_tubeList.begin(), _tubeList.end(), [aTube](const auto& h) { return h.Get() == aTube; });
    if (!listed) _tubeList.emplace_back(aTube);
}

void TubeController::Deactivate() {
    A::Log("TubeController Deactivate");
    ActiveObject::Deactivate();
    for (Tube* tube : Tubes()) tube->Deactivate();
}

std::vector<Tube*> TubeController::Tubes() const {
    std::vector<Tube*> out;
    for (const auto& handle : _tubeList)
        if (Tube* tube = handle.Get()) out.push_back(tube);
    return out;
}

void EnemyTubeController::Activate() {
    ActiveObject::Activate();
    _tubeList.clear();
    // The type is read only here; a tube that becomes an enemy later is not listed until the next
    // Activate.
    for (Tube* tube : SceneTubes())
        if (tube->BubbleType == BubbleType::Enemy) _tubeList.emplace_back(tube);
}

void EnemyTubeController::HideBubbles() {
    for (const auto& handle : _tubeList)
        if (Tube* tube = handle.Get(); tube && tube->IsActive) tube->HideAllBubbles();
}

void EnemyTubeController::Deactivate() {
    ActiveObject::Deactivate();
    for (const auto& handle : _tubeList)
        if (Tube* tube = handle.Get()) tube->Deactivate();
}

} // namespace Corvane
