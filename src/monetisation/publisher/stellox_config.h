#pragma once
// What the publisher issues for this build ("Corvane/StelloxConfig"): the game's configuration
// id, the analytics token, the configuration server and the exception event's name. The token
// is a secret: it travels only in the request's Authorization header and to the plug-in.
#include <memory>
#include <string>

#include "platform/scene/asset.h"

namespace Corvane {

class StelloxConfig : public platform::Asset {
public:
    static constexpr const char* kPath = "Corvane/StelloxConfig";

    std::string gameId;         // 32 lowercase hex digits
    std::string appToken;       // a JSON web token
    std::string serverAddress;  // scheme and host, e.g. "https://config.example.com"
    std::string caBundle;       // a PEM file to trust instead of the system's store; empty: the system's
    std::string exceptionEvent = "client_exception";

    // The loaded asset, or defaults (with an error logged) when it cannot be loaded.
    static const StelloxConfig& Current();
    static void Set(std::shared_ptr<StelloxConfig> aConfig);
};

} // namespace Corvane
