#include "monetisation/publisher/stellox_remote_config.h"

#include <random>

#include "monetisation/publisher/stellox.h"
#include "monetisation/publisher/stellox_config.h"
#include "monetisation/publisher/stellox_localization.h"
#include "platform/data/resources.h"
#include "platform/log/console.h"
#include "platform/net/http_request.h"
#include "platform/storage/app_info.h"
#include "platform/storage/safe_file.h"
#include "platform/storage/storage.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {

constexpr const char* kTag = "[Stellox]";
constexpr double kTimeoutSeconds = 5.0;

// The copy shipped with the game, under the settings assets.
std::string ShippedFile(const std::string& aName) { return "Corvane/" + aName + ".txt"; }

std::string ApplicationVersion() { return std::string(platform::AppInfo::Version()); }

int RequestId() {
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_int_distribution<int>(100000000, 899999999)(random);
}

} // namespace

platform::Event<>& StelloxRemoteConfig::EventApplied() {
    static platform::Event<> event;
    return event;
}

std::string StelloxRemoteConfig::LocalName(const std::string& aGameId, const std::string& aVersion) {
    return "GameConfig_" + aGameId + "_" + aVersion;
}

void StelloxRemoteConfig::Apply(const std::string& aText) {
    StelloxRemoteJSONConfig doc = StelloxRemoteJSONConfig::Parse(aText);
    remoteJsonConfig = doc;
    Stellox::remoteConfig = RemoteGameConfig{};
    Stellox::debugDevice = doc.debug;
    StelloxLocalization::Setup(doc.localization);
    gameSettings = doc.game_settings;
    gameInternalSettings = doc.internals;
    adsConfig = doc.ad_config;
    adsInternalSettings = doc.ad_internals;
    version = doc.version;
    EventApplied().Raise();
}

void StelloxRemoteConfig::LoadLocalGameConfig(const std::string& aGameId, const std::string& aVersion) {
    const std::string name = LocalName(aGameId, aVersion);
    std::string text;
    std::filesystem::path path;
    try {
        if (platform::storage::IsOpen()) {
            path = platform::storage::Folder().Resolve(name);
            text = platform::ReadFileIfPresent(path).value_or("");
        }
    } catch (const std::exception& error) {
        A::Error(std::string("LoadLocalGameConfig exception: ") + error.what(), kTag);
        text.clear();
    }
    if (!text.empty() || (!path.empty() && std::filesystem::exists(path))) {
        try {
            Apply(text);
            return;
        } catch (const std::exception& error) {
            // A damaged download is kept for a person to look at; the shipped copy stands in.
            A::Error(std::string("LoadLocalGameConfig exception: ") + error.what(), kTag);
            try {
                const std::filesystem::path aside = platform::MoveAside(path);
                A::Warning(path.string() + ": " + error.what() + "; moved aside to " + aside.filename().string() +
                               ", the shipped copy or the defaults are used",
                           kTag);
            } catch (const std::exception& moveError) {
                A::Warning(path.string() + ": " + moveError.what(), kTag);
            }
        }
    }
    try {
        platform::Resources* resources = platform::Resources::CurrentOrNull();
        const std::string shipped = ShippedFile(name);
        if (!resources || !resources->FileExists(shipped)) return;
        Apply(resources->ReadFile(shipped));
    } catch (const std::exception& error) {
        A::Error(std::string("LoadLocalGameConfig Resources exception: ") + error.what(), kTag);
    }
}

std::string StelloxRemoteConfig::RequestAddress(const std::string& aBase, const std::string& aGameId,
                                                const std::string& aVersion, int aRequestId, const std::string& aIdfa,
                                                const std::string& aDeviceId) {
    return aBase + "/mobile/configs/" + platform::UrlEscape(aGameId) + "/" + platform::UrlEscape(aVersion) +
           "?request_id=" + std::to_string(aRequestId) + "&device_idfa=" + platform::UrlEscape(aIdfa) +
           "&device_id=" + platform::UrlEscape(aDeviceId);
}

platform::Routine StelloxRemoteConfig::RemoteConfigRoutine() {
    const StelloxConfig& config = StelloxConfig::Current();
    const std::string appVersion = ApplicationVersion();
    LoadLocalGameConfig(config.gameId, appVersion);

    platform::HttpRequestOptions options;
    options.headers.push_back({"Authorization", "Bearer " + config.appToken});
    options.timeoutSeconds = kTimeoutSeconds;
    options.caBundle = config.caBundle;
    {
        platform::HttpRequest request(RequestAddress(config.serverAddress, config.gameId, appVersion, RequestId(),
                                                     Stellox::deviceIDFA, Stellox::deviceId),
                                      options);
        while (!request.Poll()) co_await platform::NextFrame();
        const platform::HttpResponse& response = request.Response();
        if (!response.error.empty()) {
            platform::console::Log("Error: " + response.error);
        } else {
            platform::console::Log("Configuration response: " + std::to_string(response.body.size()) +
                                   " bytes | Content-Length: " + response.Header("Content-Length").value_or(""));
            if (response.status == 200) {
                try {
                    Apply(response.body);
                    EmbedConfig(response.body, config.gameId);
                } catch (const std::exception& error) {
                    // What is in force and the local copy stay as they were.
                    A::Error("The configuration answer is not a document: " + std::string(error.what()), kTag);
                }
            }
        }
    }
    initialized = true;
}

void StelloxRemoteConfig::EmbedConfig(const std::string& aJsonString, const std::string& aGameId) {
    try {
        if (!platform::storage::IsOpen()) return;
        platform::WriteFileAtomically(platform::storage::Folder().Resolve(LocalName(aGameId, ApplicationVersion())),
                                      aJsonString);
    } catch (const std::exception& error) {
        A::Error(std::string("EmbedConfig exception: ") + error.what(), kTag);
    }
}

void StelloxRemoteConfig::Reset() {
    remoteJsonConfig = {};
    gameSettings = {};
    gameInternalSettings = {};
    adsConfig = {};
    adsInternalSettings = {};
    version.clear();
    initialized = false;
}

} // namespace Corvane
