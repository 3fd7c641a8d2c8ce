#pragma once
// A headless world with a running scene, the storage over a temporary data folder, a resource
// store over a temporary assets folder and the publisher's state emptied before and after.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "monetisation/analytics/stats_wrapper.h"
#include "monetisation/publisher/publisher_types.h"
#include "monetisation/publisher/stellox.h"
#include "monetisation/publisher/stellox_config.h"
#include "monetisation/publisher/stellox_localization.h"
#include "monetisation/publisher/stellox_remote_config.h"
#include "platform/data/resources.h"
#include "platform/scene/world.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/plugin_bridge.h"
#include "platform/storage/app_info.h"
#include "platform/storage/storage.h"
#include "platform/storage/temp_folder.h"
#include "support/temp_assets.h"

namespace publisher_test {

// A token of the publisher's shape; tests look for it where it must never be.
inline const std::string kToken = "eyJhbGciOiJIUzI1NiJ9.eyJzZWNyZXQiOiJ0ZXN0In0.c2lnbmF0dXJlLXRoYXQtbXVzdC1zdGF5LWhpZGRlbg";
inline const std::string kGameId = "0123456789abcdef0123456789abcdef";

inline void ResetPublisher() {
    Corvane::StatsWrapper::Reset();
    Corvane::Stellox::Reset();
    Corvane::StelloxRemoteConfig::Reset();
    Corvane::StelloxLocalization::Reset();
    Corvane::StelloxLocalization::SetDeviceLanguage(std::nullopt);
    Corvane::StelloxConfig::Set(nullptr);
    platform::sdk::PluginBridge::Reset();
    platform::sdk::Attribution::Reset();
}

class PublisherFixture : public testing::Test {
protected:
    PublisherFixture() {
        Corvane::RegisterPublisherTypes();
        ResetPublisher();
        platform::storage::Open(platform::DataFolder(data.Path()));
        world = std::make_unique<platform::World>(true);
        world->Scenes().CreateScene("Boot");
        resources = std::make_unique<platform::Resources>(assets.Root());
        UseServer("https://127.0.0.1:1", "");
    }
    ~PublisherFixture() override {
        world.reset();
        Corvane::Stellox::WaitForSaves();
        ResetPublisher();
        platform::storage::Close();
    }

    void UseServer(const std::string& aAddress, const std::string& aCaBundle) {
        auto config = std::make_shared<Corvane::StelloxConfig>();
        config->gameId = kGameId;
        config->appToken = kToken;
        config->serverAddress = aAddress;
        config->caBundle = aCaBundle;
        Corvane::StelloxConfig::Set(config);
    }

    // Frames until the SDK is initialized, at most `aSeconds` of wall clock; the frames run.
    int RunUntilInitialized(double aSeconds = 10.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(aSeconds);
        int frames = 0;
        while (!Corvane::Stellox::initialized && std::chrono::steady_clock::now() < end) {
            world->RunFrame();
            ++frames;
        }
        return frames;
    }

    // The plug-in record, one object a line.
    std::vector<nlohmann::json> Record() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(data.Path() / platform::sdk::kPluginRecordFile);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // The names of the events sent, in order.
    std::vector<std::string> SentEvents() const {
        std::vector<std::string> names;
        for (const nlohmann::json& line : Record())
            if (line.value("method", "") == "SendEvent") names.push_back(line["args"][0].get<std::string>());
        return names;
    }
    std::vector<nlohmann::json> SentArgs(const std::string& aEvent) const {
        std::vector<nlohmann::json> found;
        for (const nlohmann::json& line : Record())
            if (line.value("method", "") == "SendEvent" && line["args"][0] == aEvent) found.push_back(line["args"]);
        return found;
    }
    std::string RecordText() const {
        std::ifstream in(data.Path() / platform::sdk::kPluginRecordFile);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string LocalCopyName() const {
        return Corvane::StelloxRemoteConfig::LocalName(kGameId, std::string(platform::AppInfo::Version()));
    }

    storage_test::TempFolder data;
    test_support::TempAssets assets;
    std::unique_ptr<platform::World> world;
    std::unique_ptr<platform::Resources> resources;
};

// A document with one text and the given ad pacing.
inline std::string Document(const std::string& aText, float aBetween, const std::string& aVersion = "") {
    nlohmann::json doc = {{"game_config", nlohmann::json::object()},
                          {"ad_config", {{"between_interstitial", aBetween}}},
                          {"localization", {{{"code", "get_ready"}, {"en", aText}, {"ar", aText + " (ar)"}}}},
                          {"version", aVersion}};
    return doc.dump();
}

} // namespace publisher_test
