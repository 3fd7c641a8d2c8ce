#include "level/characters/ragdoll_controller.h"

#include "level/characters/hostage.h"
#include "level/characters/zombie.h"
#include "platform/scene/world.h"

namespace Corvane {

void RagdollController::Initialize() {
    ActiveObject::Initialize();
    Zombie::EventDied.Add(Life(), this, &RagdollController::OnZombieDied);
}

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
    _countOnLevel -= 1;
    if (_countOnLevel > 0) return;
    // Shooting is allowed again here: the registry's ShootController gets the base Activate()
    // (it only sets IsActive) once the shooting controller exists.
    if (Corvane::Hostage* hostage = Hostage.Get()) hostage->Happy();
}

} // namespace Corvane
