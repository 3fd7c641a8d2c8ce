/*
 * Gives the attribution SDK the app's token and the production environment, and counts as ready as
 * soon as Start returns.
 */
#include "monetisation/analytics/attribution_adapter.h"

#include "platform/sdk/attribution.h"

namespace Corvane {

std::string AttributionAdapter::DeviceId() const { return platform::sdk::Attribution::DeviceId(); }

void AttributionAdapter::Initialize() {
    platform::sdk::Attribution::Start({kAppToken, platform::sdk::AttributionEnvironment::Production});
    _isReady = true;
}

} // namespace Corvane
