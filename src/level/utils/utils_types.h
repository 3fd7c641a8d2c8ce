#pragma once

namespace Corvane {

// Registers the gameplay utility components.
void RegisterUtilsTypes();

} // namespace Corvane
