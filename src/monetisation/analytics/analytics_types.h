#pragma once
namespace Corvane {
// The analytics facade component and its settings asset. Safe to call more than once.
void RegisterAnalyticsTypes();
} // namespace Corvane
