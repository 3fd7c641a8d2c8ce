#pragma once

namespace Corvane {

// Registers LevelsPreset, LevelManager and LevelLoader with their authored fields. Safe to
// call more than once.
void RegisterLevelFlowTypes();

} // namespace Corvane
