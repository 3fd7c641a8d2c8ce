/*
 * Listens to the static death event from Initialize on, then gathers and activates the zombies in
 * Activate and takes their number as the starting count. Each death lowers that count, and
 * reaching zero triggers the ending. A level without zombies starts at 0 and ends nothing here,
 * since the test runs only on a death.
 */
#include "level/characters/ragdoll_controller.h"

#include "level/active/manager_controllers.h"
#include "level/characters/hostage.h"
#include "level/characters/zombie.h"
#include "level/shooting/shoot_controller.h"
#include "platform/scene/world.h"

namespace Corvane {

void RagdollController::Initialize() {
    ActiveObject::Initialize();
    Zombie::EventDied.Add(Life(), this, &RagdollController::OnZombieDied);
}

// The event is static and outlives this controller, so the handler is taken off here.
void RagdollController::OnDestroyed() { Zombie::EventDied.Remove(this, &RagdollController::OnZombieDied); }

void RagdollController::Activate() {
    ActiveObject::Activate();
    platform::World* world = GetWorld();
    if (!world) return;
    for (Zombie* zombie : world->FindAll<Zombie>()) {
        _zombiesList.push_back(zombie);
        zombie->Activate();
    }
    _countOnLevel = static_cast<int>(_zombiesList.size());
}

void RagdollController::OnZombieDied(Zombie* /*obj*/) {
    // With three zombies the count goes 2, 1, 0 and only the third death gets past the test.
    _countOnLevel -= 1;
    if (_countOnLevel > 0) return;
    // Shooting is allowed again: the base Activate only sets the flag.
    if (ShootController* shoot = ManagerControllers::GetController<ShootController>()) shoot->ActiveObject::Activate();
    if (Corvane::Hostage* hostage = Hostage.Get()) hostage->Happy();
}

} // namespace Corvane
