#pragma once
namespace Corvane {
// The course's player body, hazards, finish and gems. Safe to call more than once.
void RegisterTriggerTypes();
} // namespace Corvane
