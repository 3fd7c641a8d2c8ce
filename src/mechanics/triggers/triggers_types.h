#pragma once

namespace Corvane {

// Registers the trigger and marker components.
void RegisterTriggersTypes();

} // namespace Corvane
