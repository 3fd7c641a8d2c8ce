#pragma once

namespace Corvane {

// Registers the shooting components (and the cores and ropes they use).
void RegisterShootingTypes();

} // namespace Corvane
