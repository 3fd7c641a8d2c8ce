#pragma once

namespace Corvane {

// Registers the zombies, hostages and ragdolls with the type registry.
void RegisterCharacterTypes();

} // namespace Corvane
