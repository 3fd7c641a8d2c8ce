/*
 * Describes the advertising data and the wrapper component to the global type registry, pairing
 * each field name with the member it fills.
 */
#include "monetisation/ads/ads_types.h"

#include "monetisation/ads/ad_settings.h"
#include "monetisation/ads/ad_wrapper.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

void RegisterAdsTypes() {
    // The static's initialiser runs the registration on the first call only; later calls find it
    // done.
    static const bool registered = [] {
        auto& types = platform::TypeRegistry::Global();
        // The record of unit keys goes in ahead of AdSettings, which has the ios and android
        // fields.
        types.AddRecordType<PlatformKey>("PlatformKey")
            .Field("rewarded", &PlatformKey::rewarded)
            .Field("interstitial", &PlatformKey::interstitial)
            .Field("banner", &PlatformKey::banner);
        types.AddAssetType<AdSettings>("AdSettings")
            .Field("trackStats", &AdSettings::trackStats)
            .Field("sdkKey", &AdSettings::sdkKey)
            .Field("ios", &AdSettings::ios)
            .Field("android", &AdSettings::android)
            .Field("isUseDelayBetweenInterstitials", &AdSettings::isUseDelayBetweenInterstitials)
            .Field("delayBetweenInterstitials", &AdSettings::delayBetweenInterstitials)
            .Field("isDebug", &AdSettings::isDebug);
        // Only the three authored flags are registered; the rest of the wrapper's state is made at
        // run time.
        types.AddComponentType<AdWrapper>("AdWrapper")
            .Field("hideRewarded", &AdWrapper::hideRewarded)
            .Field("hideBanner", &AdWrapper::hideBanner)
            .Field("hideInterstitial", &AdWrapper::hideInterstitial);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
