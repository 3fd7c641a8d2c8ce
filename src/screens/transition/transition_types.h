#pragma once
namespace Corvane {
// The transition cover and its preloader ring. Safe to call more than once.
void RegisterTransitionTypes();
} // namespace Corvane
