#pragma once
// Shared by every timed wait of the scheduler.
#include <cmath>

namespace platform::flow_detail {

// Frame times are floats summed in double: 30 frames of 1/60 s may add up to a hair under 0.5 s.
// A wait that is due within this tolerance counts as due, so such a wait takes 30 frames, not 31.
inline constexpr double kWaitTolerance = 1e-6;

// Negative and NaN waits mean "as soon as possible".
inline double SanitizedWait(double seconds) { return seconds > 0.0 ? seconds : 0.0; }

} // namespace platform::flow_detail
