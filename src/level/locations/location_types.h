#pragma once
// Registers the locations, their markers and both location managers with the type registry.
// Safe to call more than once.

namespace Corvane {

void RegisterLocationTypes();

} // namespace Corvane
