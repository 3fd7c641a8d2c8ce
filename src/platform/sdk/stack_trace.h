#pragma once
// The calling thread's stack as text, one frame a line, for exception reports.
#include <string>

namespace platform::sdk {

// Skips `skip` frames above the caller's own.
std::string CaptureStackTrace(int skip = 0);

} // namespace platform::sdk
