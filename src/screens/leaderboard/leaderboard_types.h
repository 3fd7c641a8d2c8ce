#pragma once
namespace Corvane {
// The leaderboard's view, list, rows, flags and name data. Safe to call more than once.
void RegisterLeaderboardTypes();
} // namespace Corvane
