#pragma once
namespace Corvane {
// The lobby view. Safe to call more than once.
void RegisterLobbyTypes();
} // namespace Corvane
