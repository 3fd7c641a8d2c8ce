/*
 * Makes the analytics settings asset, with its two fields, and the facade component known to the
 * global type registry.
 */
#include "monetisation/analytics/analytics_types.h"

#include "monetisation/analytics/stats_settings.h"
#include "monetisation/analytics/stats_wrapper.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

void RegisterAnalyticsTypes() {
    // The static's initialiser runs once, even under concurrent calls, so later calls register
    // nothing again.
    static const bool registered = [] {
        auto& types = platform::TypeRegistry::Global();
        types.AddAssetType<StatsSettings>("StatsSettings")
            .Field("apiKey", &StatsSettings::apiKey)
            .Field("debugMode", &StatsSettings::debugMode);
        types.AddComponentType<StatsWrapper>("StatsWrapper");
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
