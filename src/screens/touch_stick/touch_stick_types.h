#pragma once
namespace Corvane {
// The touch stick's view. Safe to call more than once.
void RegisterTouchStickTypes();
} // namespace Corvane
