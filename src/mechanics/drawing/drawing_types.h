#pragma once

namespace Corvane {

// The line-drawing components; safe to call more than once.
void RegisterDrawingTypes();

} // namespace Corvane
