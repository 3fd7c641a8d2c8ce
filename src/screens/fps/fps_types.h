#pragma once
namespace Corvane {
// The FPS overlay. Safe to call more than once.
void RegisterFpsTypes();
} // namespace Corvane
