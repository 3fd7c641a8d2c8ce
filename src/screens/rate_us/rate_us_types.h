#pragma once
namespace Corvane {
// The rate-us popup, its stars and the pop-up base it shares with the settings. Safe to call
// more than once.
void RegisterRateUsTypes();
} // namespace Corvane
