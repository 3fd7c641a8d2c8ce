#pragma once
// The calls into the publisher's Android plug-in ("com.Stellox.StelloxJava").
#include <string>

namespace Corvane {

class StelloxPlatformManager {
public:
    static constexpr const char* kJavaClass = "com.Stellox.StelloxJava";

    static void Init(const std::string& aAppToken, const std::string& aGameId);
    // Dropped unless the SDK is initialized; the current source and campaign go last.
    static void SendEvent(const std::string& aEventName, int aLevel, int aStage, const std::string& aContext,
                          const std::string& aAppVersion, const std::string& aDevice, const std::string& aDeviceId,
                          const std::string& aDeviceIDFA, const std::string& aDeviceOS, const std::string& aFps);
    static void DetermineAdvertisingInfo();
    static bool CheckIdfa();
    static std::string Idfa();
};

} // namespace Corvane
