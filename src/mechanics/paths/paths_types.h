#pragma once

namespace Corvane {

// Registers the path drawing components.
void RegisterPathsTypes();

} // namespace Corvane
