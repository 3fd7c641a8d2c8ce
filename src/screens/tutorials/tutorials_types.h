#pragma once
namespace Corvane {
// The tap and drag hints that screens carry. Safe to call more than once.
void RegisterScreenTutorialTypes();
} // namespace Corvane
