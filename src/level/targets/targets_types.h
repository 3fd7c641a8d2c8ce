#pragma once

namespace Corvane {

// Registers the targets and coins with the type registry. Safe to call more than once.
void RegisterTargetTypes();

} // namespace Corvane
