#pragma once
namespace Corvane {
// The ad wrapper component and the ad settings asset. Safe to call more than once.
void RegisterAdsTypes();
} // namespace Corvane
