#pragma once
namespace Corvane {
// The health bars' view and bar. Safe to call more than once.
void RegisterHealthBarTypes();
} // namespace Corvane
