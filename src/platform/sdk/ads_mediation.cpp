#include "platform/sdk/ads_mediation.h"

namespace platform::sdk {

// Never destroyed: subscribers held in other statics may leave after them at exit.
Event<std::string>& AdsMediation::InterstitialHidden() {
    static auto* event = new Event<std::string>();
    return *event;
}

Event<std::string>& AdsMediation::RewardedHidden() {
    static auto* event = new Event<std::string>();
    return *event;
}

} // namespace platform::sdk
