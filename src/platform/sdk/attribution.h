#pragma once
// The attribution analytics SDK: started once with the app's token and an environment; it then
// names the device. The stand-in keeps what it was started with and logs the start (never the
// token).
#include <string>

namespace platform::sdk {

enum class AttributionEnvironment { Sandbox, Production };

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
};

struct Attribution {
    static void Start(const AttributionConfig& config);
    static bool IsStarted();
    static AttributionEnvironment Environment();
    // The SDK's id for this device: empty until started; stable for the run.
    static std::string DeviceId();
    static void Reset();
};

} // namespace platform::sdk
