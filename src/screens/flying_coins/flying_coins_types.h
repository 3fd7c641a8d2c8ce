#pragma once
namespace Corvane {
// The flying coins' view and coin. Safe to call more than once.
void RegisterFlyingCoinsTypes();
} // namespace Corvane
