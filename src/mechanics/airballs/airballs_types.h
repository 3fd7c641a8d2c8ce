#pragma once

namespace Corvane {

// Registers the air ball, its controller, fans and tap triggers.
void RegisterAirballsTypes();

} // namespace Corvane
