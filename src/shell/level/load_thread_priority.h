#pragma once

namespace Corvane {

// How eagerly a scene loads in the background. Our scene loads have no background thread, so
// the value is passed on and changes nothing; it stays authored for the devices that will.
enum class LoadThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 3 };

} // namespace Corvane
