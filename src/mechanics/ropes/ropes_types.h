#pragma once

namespace Corvane {

// Registers the rope components.
void RegisterRopesTypes();

} // namespace Corvane
