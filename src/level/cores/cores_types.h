#pragma once

namespace Corvane {

// Registers the core components, the core catalogue asset and their records.
void RegisterCoresTypes();

} // namespace Corvane
