#pragma once
// The instant effect system's counterpart for sounds.
#include "framework/core/kiv_simple_system.h"
#include "framework/pools/kiv_poolable.h"
#include "shell/effects/instant_sound.h"

namespace Corvane {

class InstantSoundSystem : public Kivhold::Core::KivSimpleSystem<InstantSound, Kivhold::Pools::KivPoolable> {
public:
    void UpdateNode(InstantSound* aSound, Kivhold::Pools::KivPoolable* aPoolable) override;
};

} // namespace Corvane
