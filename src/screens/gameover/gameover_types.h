#pragma once
namespace Corvane {
// The fail screen's view. Safe to call more than once.
void RegisterGameOverTypes();
} // namespace Corvane
