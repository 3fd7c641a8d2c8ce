#pragma once
// Added at run time to every collider object of a Zombie2: a touch by a ragdoll's body
// (anything carrying PartRagdoll) kills that zombie.
#include "platform/physics/components/listeners.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace Corvane {

class Zombie2;

class PartZombie : public platform::Component, public platform::CollisionListener {
public:
    // The layer a touched piece moves to; the physics settings say what it still meets.
    static constexpr int kTouchedLayer = 13;

    platform::Handle<Zombie2> Zombie;

    void OnCollisionBegin(const platform::Collision& collision) override;
};

} // namespace Corvane
