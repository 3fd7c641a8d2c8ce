#pragma once
namespace Corvane {
// The HUD view and its widgets. Safe to call more than once.
void RegisterInGameTypes();
} // namespace Corvane
