#pragma once
// The ads mediation SDK, as far as the game listens to it: the events of an interstitial or a
// rewarded ad being hidden, with the ad's placement name. No ad network is reachable from
// here, so nothing raises them but tests and a future network binding.
#include <string>

#include "platform/flow/event.h"

namespace platform::sdk {

struct AdsMediation {
    static Event<std::string>& InterstitialHidden();
    static Event<std::string>& RewardedHidden();
};

} // namespace platform::sdk
