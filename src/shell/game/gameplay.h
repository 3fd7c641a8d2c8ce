#pragma once
#include "framework/core/kiv_scenario.h"

namespace Corvane {

// The scenario of the game's own systems, ticked before Menu (priority 2 against 1). The instant
// sound and effect systems join it from AddedToEngine once they exist (sound added first, so the
// effect system, added last at the same priority, runs first), and leave in RemovedFromEngine.
class Gameplay : public Kivhold::Core::KivScenario {
public:
    Gameplay() : KivScenario("Gameplay") {}
};

} // namespace Corvane
