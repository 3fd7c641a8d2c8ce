#pragma once
namespace Corvane {
// The settings view and its switch. Safe to call more than once.
void RegisterSettingsTypes();
} // namespace Corvane
