#pragma once
// The publisher's document in force: the defaults, then the local copy (the last download, or
// the one shipped with the game), then the server's answer. Whatever happens, `initialized`
// ends true, so the SDK finishes its start-up.
#include <string>

#include "monetisation/publisher/stellox_document.h"
#include "platform/flow/event.h"
#include "platform/flow/routine.h"

namespace Corvane {

class StelloxRemoteConfig {
public:
    static inline StelloxRemoteJSONConfig remoteJsonConfig;
    static inline StelloxGameSettings gameSettings;
    static inline StelloxGameInternals gameInternalSettings;
    static inline StelloxAdsConfig adsConfig;
    static inline StelloxAdsInternals adsInternalSettings;
    static inline std::string version;
    static inline bool initialized = false;

    // Raised after a document has been applied.
    static platform::Event<>& EventApplied();

    // "GameConfig_<gameId>_<version>": the local copy's file and the shipped resource's path.
    static std::string LocalName(const std::string& aGameId, const std::string& aVersion);
    static void LoadLocalGameConfig(const std::string& aGameId, const std::string& aVersion);
    // The local copy, then one request to the server, polled once a frame.
    static platform::Routine RemoteConfigRoutine();
    static void EmbedConfig(const std::string& aJsonString, const std::string& aGameId);
    // The request's address, its query values escaped.
    static std::string RequestAddress(const std::string& aBase, const std::string& aGameId, const std::string& aVersion,
                                      int aRequestId, const std::string& aIdfa, const std::string& aDeviceId);

    // Parses and applies; throws std::runtime_error naming the place when the text is not a document.
    static void Apply(const std::string& aText);
    static void Reset();
};

} // namespace Corvane
