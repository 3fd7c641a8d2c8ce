#pragma once

namespace Corvane {

// Registers the active-object registry's component types.
void RegisterActiveTypes();

} // namespace Corvane
