#pragma once
namespace Corvane {
// The flying labels' view and label. Safe to call more than once.
void RegisterFlyingLabelsTypes();
} // namespace Corvane
