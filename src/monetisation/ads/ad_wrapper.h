#pragma once
// The one way into advertising: loads the ad settings, makes the three units, keeps the
// interstitial pacing and reports application pause. Its state is process-wide, so callers use
// AdWrapper::Interstitial() without a reference.
#include <memory>
#include <string>

#include "monetisation/ads/ad_places.h"
#include "monetisation/ads/ad_settings.h"
#include "monetisation/ads/ad_units.h"
#include "platform/flow/event.h"
#include "platform/scene/component.h"
#include "platform/window/app_state.h"

namespace Corvane {

class AdWrapper : public platform::Component, public platform::AppStateReceiver {
public:
    static constexpr const char* kVersion = "1.4.3";
    static constexpr const char* kSettingsPath = "Corvane/AdSettings";

    platform::Event<bool> EventPause;
    // Authored.
    bool hideRewarded = false;
    bool hideBanner = false;
    bool hideInterstitial = false;

    static platform::Event<>& EventReady();
    static AdWrapper* Current();
    static std::string Version() { return kVersion; }

    // Loads the settings on first use; asserts when there are none.
    static AdSettings* Settings();
    static void SetSettings(std::shared_ptr<AdSettings> aSettings);
    static void Setup();

    // Assert and give null before the wrapper has made them.
    static AdInterstitial* Interstitial();
    static AdRewarded* Rewarded();
    static AdBanner* Banner();

    static bool IsUseDelayBetweenInterstitials();
    static void SetUseDelayBetweenInterstitials(bool aValue);
    static float DelayBetweenInterstitials();
    static void SetDelayBetweenInterstitials(float aSeconds);

    // Warns "Not ready yet!" while false.
    static bool IsReady();

    std::string BannerKey() const;
    std::string InterstitialKey() const;
    std::string RewardedKey() const;

    void Track(AdId aId);
    void Track(AdId aId, const std::string& aKey, const std::string& aValue);
    void Track(AdId aId, int aCode, const std::string& aPlaceName);

    void OnAppPause(bool aPaused) override;

    // Forgets the units and the settings (a new run; tests).
    static void Reset();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace Corvane
