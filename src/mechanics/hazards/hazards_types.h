#pragma once

namespace Corvane {

// Static geometry (read by the bubbles, so registered on its own).
void RegisterStaticObjectTypes();
// The hazards: static geometry and spikes.
void RegisterHazardsTypes();

} // namespace Corvane
