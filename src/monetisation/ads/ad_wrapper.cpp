/*
 * Backs the static AdWrapper calls with one State object shared by the whole process. Creating the
 * component fills it: settings first, then the pacing taken from them, then the units, and last
 * the ready event. Later the remote config may overwrite the pacing. Destroying the current
 * component, or calling Reset, puts everything back to its starting values.
 */
#include "monetisation/ads/ad_wrapper.h"

#include <exception>

#include "monetisation/analytics/stats_wrapper.h"
#include "monetisation/publisher/stellox_remote_config.h"
#include "platform/data/resources.h"
#include "shell/log/log.h"

namespace Corvane {
namespace {

constexpr const char* kTag = "[AdWrapper]";

// Reset restores these defaults field by field, so a new field or a changed default has to be
// repeated there.
struct State {
    bool isReady = false;
    AdWrapper* instance = nullptr;
    std::unique_ptr<AdBanner> banner;
    std::unique_ptr<AdRewarded> rewarded;
    std::unique_ptr<AdInterstitial> interstitial;
    std::shared_ptr<AdSettings> settings;
    bool isUseDelayBetweenInterstitials = false;
    float delayBetweenInterstitials = 25.0f;
};

// Built on first use, so the static calls work even before any wrapper component exists.
State& S() {
    static State state;
    return state;
}

} // namespace

// Kept outside State, which is why Reset has to clear its subscribers separately.
platform::Event<>& AdWrapper::EventReady() {
    static platform::Event<> event;
    return event;
}

AdWrapper* AdWrapper::Current() { return S().instance; }

void AdWrapper::Setup() {
    try {
        platform::Resources* resources = platform::Resources::CurrentOrNull();
        if (!resources) throw std::runtime_error("no resource store");
        // Assigned only once Load has returned, so an exception leaves the previous settings in
        // place.
        S().settings = resources->Load<AdSettings>(kSettingsPath);
    } catch (const std::exception& error) {
        A::Error(std::string("Error getting Settings: ") + error.what(), kTag);
    }
}

// While no settings are held, each call tries the load again. A::Assert reports when its condition
// is true, the reverse of the C assert. The returned pointer is borrowed from State and may be
// null.
AdSettings* AdWrapper::Settings() {
    if (!S().settings) Setup();
    A::Assert(S().settings == nullptr, "Can't load AdSettings!", kTag, nullptr, false);
    return S().settings.get();
}

void AdWrapper::SetSettings(std::shared_ptr<AdSettings> aSettings) { S().settings = std::move(aSettings); }

// The pointer is valid only until Reset or until a new wrapper replaces the units, so fetch it for
// each use instead of storing it.
AdInterstitial* AdWrapper::Interstitial() {
    A::Assert(!S().interstitial, "Interstitial not initialized!", kTag, nullptr, false);
    return S().interstitial.get();
}

AdRewarded* AdWrapper::Rewarded() {
    A::Assert(!S().rewarded, "Rewarded not initialized!", kTag, nullptr, false);
    return S().rewarded.get();
}

AdBanner* AdWrapper::Banner() {
    A::Assert(!S().banner, "Banner not initialized!", kTag, nullptr, false);
    return S().banner.get();
}

bool AdWrapper::IsUseDelayBetweenInterstitials() { return S().isUseDelayBetweenInterstitials; }
void AdWrapper::SetUseDelayBetweenInterstitials(bool aValue) { S().isUseDelayBetweenInterstitials = aValue; }
float AdWrapper::DelayBetweenInterstitials() { return S().delayBetweenInterstitials; }
void AdWrapper::SetDelayBetweenInterstitials(float aSeconds) { S().delayBetweenInterstitials = aSeconds; }

bool AdWrapper::IsReady() {
    if (!S().isReady) A::Warning("Not ready yet!", kTag);
    return S().isReady;
}

// A second wrapper takes over from the first: it becomes the instance and its units replace the
// earlier ones.
void AdWrapper::OnCreated() {
    State& s = S();
    s.instance = this;
    s.isReady = true;
    // Without settings the pacing keeps the values State already holds.
    if (const AdSettings* settings = Settings()) {
        s.isUseDelayBetweenInterstitials = settings->isUseDelayBetweenInterstitials;
        s.delayBetweenInterstitials = settings->delayBetweenInterstitials;
    }
    s.interstitial = std::make_unique<AdInterstitial>(this);
    s.rewarded = std::make_unique<AdRewarded>(this);
    s.banner = std::make_unique<AdBanner>(this);
    // The publisher's document paces the interstitials: a delay of 0 turns the pause off.
    StelloxRemoteConfig::EventApplied().Add(Life(), [] {
        // Overrides the pacing from the settings asset. A value of 40 turns the pause on at 40 s;
        // a negative one turns it off just as 0 does, though the number is still stored.
        const float delay = StelloxRemoteConfig::adsConfig.between_interstitial;
        SetUseDelayBetweenInterstitials(delay > 0.0f);
        SetDelayBetweenInterstitials(delay);
    });
    // Raised last, so handlers find the units and the pacing in place.
    EventReady().Raise();
}

// The check keeps an older wrapper, destroyed after a newer one took over, from wiping the newer
// one's units.
void AdWrapper::OnDestroyed() {
    // The units point at this component; they go with it (the boot scene lives for the run).
    if (S().instance == this) Reset();
}

// The three keys are read from the asset's android block and are empty when there are no settings.
std::string AdWrapper::BannerKey() const { return Settings() ? Settings()->android.banner : std::string(); }
std::string AdWrapper::InterstitialKey() const { return Settings() ? Settings()->android.interstitial : std::string(); }
std::string AdWrapper::RewardedKey() const { return Settings() ? Settings()->android.rewarded : std::string(); }

void AdWrapper::Track(AdId aId) {
    const AdSettings* settings = Settings();
    // Missing settings count as tracking switched off. Otherwise StatsWrapper queues the event if
    // its adapters are not ready yet.
    if (!settings || !settings->trackStats) return;
    StatsWrapper::Track(aId);
}

void AdWrapper::Track(AdId aId, const std::string& aKey, const std::string& aValue) {
    const AdSettings* settings = Settings();
    if (!settings || !settings->trackStats) return;
    StatsWrapper::Track(aId, aKey, aValue);
}

void AdWrapper::Track(AdId aId, int aCode, const std::string& aPlaceName) {
    const AdSettings* settings = Settings();
    if (!settings || !settings->trackStats) return;
    // Code 3 at "LevelFail" is sent as the properties code=3 and place=LevelFail.
    StatsWrapper::Track(aId, StatsProperties{{"code", std::to_string(aCode)}, {"place", aPlaceName}});
}

void AdWrapper::OnAppPause(bool aPaused) {
    EventPause.Raise(aPaused);
    A::Verbose(std::string("Application Pause: ") + (aPaused ? "True" : "False"), kTag);
}

void AdWrapper::Reset() {
    EventReady().Clear();  // a new run's subscribers only
    State& s = S();
    s.isReady = false;
    s.instance = nullptr;
    s.banner.reset();
    s.rewarded.reset();
    s.interstitial.reset();
    s.settings.reset();
    s.isUseDelayBetweenInterstitials = false;
    s.delayBetweenInterstitials = 25.0f;
}

} // namespace Corvane
