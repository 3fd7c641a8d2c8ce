/*
 * Translates the game's level events into Stellox calls and reports ads to it when they are
 * hidden. The Track overloads all end in the one taking properties, which chooses the call by
 * event name. Readiness and device id are read straight from Stellox.
 */
#include "monetisation/analytics/stellox_adapter.h"

#include <charconv>

#include "monetisation/publisher/stellox.h"
#include "platform/sdk/ads_mediation.h"

namespace Corvane {

using platform::sdk::AdsMediation;

// The events outlive this adapter, so its handlers are taken off; handles that were not set are
// skipped.
StelloxAdapter::~StelloxAdapter() {
    if (_interstitialHidden) AdsMediation::InterstitialHidden().Remove(_interstitialHidden);
    if (_rewardedHidden) AdsMediation::RewardedHidden().Remove(_rewardedHidden);
}

bool StelloxAdapter::IsReady() const { return Stellox::initialized; }

std::string StelloxAdapter::DeviceId() const { return Stellox::deviceId; }

void StelloxAdapter::Initialize() {
    Stellox::Init();
    _interstitialHidden = AdsMediation::InterstitialHidden().Add(
        [](std::string aPlacement) { Stellox::SendEvent("int_shown", aPlacement); });
    _rewardedHidden = AdsMediation::RewardedHidden().Add(
        [](std::string aPlacement) { Stellox::SendEvent("rew_shown", aPlacement); });
}

void StelloxAdapter::Track(const StatsEvent& aId) { Track(aId, StatsProperties{}); }

void StelloxAdapter::Track(const StatsEvent& aId, const std::string& aName, const std::string& aValue) {
    Track(aId, StatsProperties{{aName, aValue}});
}

// Matched by name, so other events, such as game_start or int_show, are dropped here.
void StelloxAdapter::Track(const StatsEvent& aId, const StatsProperties& aProperties) {
    if (aId.name == "level_start") Stellox::LevelStart(LevelOf(aProperties));
    else if (aId.name == "level_complete") Stellox::LevelComplete(LevelOf(aProperties), "");
    else if (aId.name == "level_fail") Stellox::LevelFail(LevelOf(aProperties), "");
}

int StelloxAdapter::LevelOf(const StatsProperties& aProperties) {
    for (const auto& [name, value] : aProperties) {
        if (name != "level_num") continue;
        int level = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), level);
        // The whole text must be a number: "12" gives 12, while "12a", empty text or a value too
        // large for int gives 0. The first level_num decides.
        return error == std::errc() && end == value.data() + value.size() ? level : 0;
    }
    return 0;
}

} // namespace Corvane
