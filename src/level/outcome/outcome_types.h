#pragma once

namespace Corvane {

// Registers the level start, win, fail and effect controllers.
void RegisterOutcomeTypes();

} // namespace Corvane
