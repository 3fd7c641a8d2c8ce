#pragma once
// Counts every playing effect down by the scaled frame time and sends finished ones back to
// their pools, in the frame their time runs out (or the first frame after a Stop). At time
// scale 0 nothing runs out.
#include "framework/core/kiv_simple_system.h"
#include "framework/pools/kiv_poolable.h"
#include "shell/effects/instant_effect.h"

namespace Corvane {

class InstantEffectSystem : public Kivhold::Core::KivSimpleSystem<InstantEffect, Kivhold::Pools::KivPoolable> {
public:
    void UpdateNode(InstantEffect* aEffect, Kivhold::Pools::KivPoolable* aPoolable) override;
};

} // namespace Corvane
