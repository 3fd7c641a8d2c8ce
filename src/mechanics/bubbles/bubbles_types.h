#pragma once

namespace Corvane {

// Registers the tubes, bubbles and their movers.
void RegisterBubblesTypes();

} // namespace Corvane
