#pragma once
namespace Corvane {
// The toast view. Safe to call more than once.
void RegisterPopupTypes();
} // namespace Corvane
