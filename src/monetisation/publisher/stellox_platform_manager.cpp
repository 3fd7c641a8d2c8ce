#include "monetisation/publisher/stellox_platform_manager.h"

#include "monetisation/publisher/stellox.h"
#include "platform/sdk/plugin_bridge.h"

namespace Corvane {

using platform::sdk::PluginArg;
using platform::sdk::PluginBridge;

void StelloxPlatformManager::Init(const std::string& aAppToken, const std::string& aGameId) {
    PluginBridge::CallStatic(kJavaClass, "Init", {PluginArg::Secret(aAppToken), aGameId});
}

void StelloxPlatformManager::SendEvent(const std::string& aEventName, int aLevel, int aStage, const std::string& aContext,
                                       const std::string& aAppVersion, const std::string& aDevice,
                                       const std::string& aDeviceId, const std::string& aDeviceIDFA,
                                       const std::string& aDeviceOS, const std::string& aFps) {
    if (!Stellox::initialized) return;
    PluginBridge::CallStatic(kJavaClass, "SendEvent",
                             {aEventName, aLevel, aStage, aContext, aAppVersion, aDevice, aDeviceId, aDeviceIDFA,
                              aDeviceOS, aFps, Stellox::source, Stellox::campaign});
}

void StelloxPlatformManager::DetermineAdvertisingInfo() { PluginBridge::CallStatic(kJavaClass, "determineAdvertisingInfo", {}); }

bool StelloxPlatformManager::CheckIdfa() { return PluginBridge::GetStaticBool(kJavaClass, "CheckIdfa"); }

std::string StelloxPlatformManager::Idfa() { return PluginBridge::GetStaticString(kJavaClass, "IDFA"); }

} // namespace Corvane
