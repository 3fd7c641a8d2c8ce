#pragma once
#include "framework/core/kiv_scenario.h"

namespace Corvane {

// The scenario of the game's own systems, ticked before Menu (priority 2 against 1): the instant
// effects and sounds. The sound system is added first, so the effect system, added last at the
// same priority, runs first.
class Gameplay : public Kivhold::Core::KivScenario {
public:
    Gameplay() : KivScenario("Gameplay") {}

    void AddedToEngine() override;
    void RemovedFromEngine() override;
};

} // namespace Corvane
