#pragma once
namespace Corvane {
// The win screen's view and its roller. Safe to call more than once.
void RegisterDebriefingTypes();
} // namespace Corvane
