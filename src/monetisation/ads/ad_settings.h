#pragma once
// The ad settings asset ("Corvane/AdSettings"): unit ids per platform and the initial pacing.
#include <string>

#include "platform/scene/asset.h"

namespace Corvane {

struct PlatformKey {
    std::string rewarded;
    std::string interstitial;
    std::string banner;
};

class AdSettings : public platform::Asset {
public:
    bool trackStats = true;
    std::string sdkKey;
    PlatformKey ios;
    PlatformKey android;
    bool isUseDelayBetweenInterstitials = false;
    float delayBetweenInterstitials = 25.0f;
    bool isDebug = false;  // the ad network's debug switch; not read here
};

} // namespace Corvane
