#pragma once

namespace Corvane {

// Registers the tutorials of the first levels.
void RegisterTutorialTypes();

} // namespace Corvane
