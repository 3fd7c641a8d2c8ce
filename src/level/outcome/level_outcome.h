#pragma once
// The level's won and lost states and the two ways to end it, for code that only needs to ask
// or to end the level. A scene without the outcome controllers (the demo scenes) never ends:
// these then say "neither" and do nothing.
namespace Corvane::LevelOutcome {

// The registry's LevelWinController is active.
bool IsWon();
// The registry's LevelFailController is active.
bool IsFailed();
bool IsOver();

// Activate the registry's win or fail controller; each refuses once the level has ended.
void Win();
void Fail();

} // namespace Corvane::LevelOutcome
