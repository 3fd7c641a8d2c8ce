// The publisher's document: the local copy, the shipped copy and one real HTTPS request.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log/capture.h"
#include "publisher_fixture.h"
#include "support/https_test_server.h"

namespace {

using Corvane::Stellox;
using Corvane::StelloxLocalization;
using Corvane::StelloxRemoteConfig;
using platform::console::LogCapture;
using publisher_test::Document;
using test_support::HttpsTestServer;
using test_support::ServerAnswer;
using testing::HasSubstr;

class RemoteDocumentTest : public publisher_test::PublisherFixture {
protected:
    std::string AllLogText(const LogCapture& aLog) const {
        std::string text;
        for (const auto& line : aLog.Lines()) text += line.message + "\n";
        return text;
    }
};

TEST_F(RemoteDocumentTest, EveryAnswerEndsInitializedAndOnlyAGoodOneReplacesTheLocalCopy) {
    const std::string local = Document("local text", 12);
    const std::string remote = Document("remote text", 50, "7.7");
    struct Case {
        const char* what;
        ServerAnswer answer;
        std::string text;      // the text in force afterwards
        float pacing;          // between_interstitial in force afterwards
        std::string stored;    // the local copy afterwards
        std::string logged;    // a line the log must hold
    } cases[] = {
        {"200", HttpsTestServer::Reply(200, remote), "remote text", 50, remote,
         ("Configuration response: " + std::to_string(remote.size()) + " bytes | Content-Length: " + std::to_string(remote.size()))},
        {"200 without Content-Length", HttpsTestServer::Reply(200, remote, false), "remote text", 50, remote,
         ("Configuration response: " + std::to_string(remote.size()) + " bytes | Content-Length: ")},
        {"404", HttpsTestServer::Reply(404, remote), "local text", 12, local, "Configuration response: "},
        {"500", HttpsTestServer::Reply(500, "oops"), "local text", 12, local, "Configuration response: 4 bytes"},
        {"garbage", HttpsTestServer::Reply(200, "{\"localization\": [1, "), "local text", 12, local, "not a document"},
        {"wrong type", HttpsTestServer::Reply(200, "{\"ad_config\": {\"between_interstitial\": \"soon\"}}"), "local text", 12,
         local, "ad_config.between_interstitial: expected a number, found string"},
        {"empty body", HttpsTestServer::Reply(200, ""), "local text", 12, local, "the text is empty"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpsTestServer server([&](const auto&) { return c.answer; });
        data.Write(LocalCopyName(), local);
        UseServer(server.BaseAddress(), server.CaBundle().string());
        LogCapture log;
        Stellox::Init();
        RunUntilInitialized();
        ASSERT_TRUE(Stellox::initialized);
        EXPECT_EQ(StelloxLocalization::GetLocalizedText("get_ready"), c.text);
        EXPECT_EQ(StelloxRemoteConfig::adsConfig.between_interstitial, c.pacing);
        EXPECT_EQ(data.Read(LocalCopyName()), c.stored);
        EXPECT_THAT(AllLogText(log), HasSubstr(c.logged));
        EXPECT_EQ(SentEvents().front(), "app_start");
        // The token goes only in the request's header.
        ASSERT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(server.Requests()[0].Header("Authorization"), "Bearer " + publisher_test::kToken);
        EXPECT_THAT(server.Requests()[0].target, testing::Not(HasSubstr(publisher_test::kToken)));
        EXPECT_THAT(AllLogText(log), testing::Not(HasSubstr(publisher_test::kToken)));
        EXPECT_THAT(RecordText(), testing::Not(HasSubstr(publisher_test::kToken)));
        // A fresh start for the next case.
        world = std::make_unique<platform::World>(true);
        world->Scenes().CreateScene("Boot");
        publisher_test::ResetPublisher();
        std::filesystem::remove(data.Path() / platform::sdk::kPluginRecordFile);
    }
}

TEST_F(RemoteDocumentTest, TheRequestNamesTheGameAndVersionWithItsQueryValuesEscaped) {
    HttpsTestServer server([](const auto&) { return HttpsTestServer::Reply(404, ""); });
    UseServer(server.BaseAddress(), server.CaBundle().string());
    platform::sdk::PluginBridge::SetStaticField("com.Stellox.StelloxJava", "IDFA", std::string("ad id&x=1 #2"));
    data.Write("StelloxSettings.json", R"({"deviceId": "dev/ice?id"})");
    Stellox::Init();
    RunUntilInitialized();
    ASSERT_EQ(server.Requests().size(), 1u);
    const std::string target = server.Requests()[0].target;
    const std::string prefix = "/mobile/configs/" + publisher_test::kGameId + "/" + std::string(platform::AppInfo::Version()) + "?request_id=";
    ASSERT_EQ(target.rfind(prefix, 0), 0u) << target;
    const std::string id = target.substr(prefix.size(), 9);
    EXPECT_GE(std::stol(id), 100000000);
    EXPECT_LT(std::stol(id), 900000000);
    EXPECT_EQ(target.substr(prefix.size() + 9), "&device_idfa=ad%20id%26x%3D1%20%232&device_id=dev%2Fice%3Fid");
}

TEST_F(RemoteDocumentTest, WithoutAnyServerTheShippedCopyStaysAndTheStartFinishes) {
    assets.Write("Corvane/" + LocalCopyName() + ".txt", Document("shipped text", 20, "2.0"));
    UseServer("https://127.0.0.1:" + std::to_string(HttpsTestServer::UnusedPort()), "");
    LogCapture log;
    Stellox::Init();
    RunUntilInitialized();
    ASSERT_TRUE(Stellox::initialized);
    EXPECT_EQ(StelloxLocalization::GetLocalizedText("get_ready"), "shipped text");
    EXPECT_THAT(AllLogText(log), HasSubstr("Error: "));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / LocalCopyName()));
    // The document's version is the one reported with every event.
    EXPECT_EQ(SentArgs("app_start").at(0)[4], "2.0");
}

TEST_F(RemoteDocumentTest, ADamagedLocalCopyIsMovedAsideAndTheShippedOneStandsIn) {
    assets.Write("Corvane/" + LocalCopyName() + ".txt", Document("shipped text", 20));
    const std::pair<const char*, const char*> damaged[] = {
        {"", "the text is empty"},
        {"{\"localization\": [", "parse error"},
        {"{\"version\": 3}", "version: expected a string, found number"},
        {"[1, 2]", "expected an object, found array"},
    };
    for (const auto& [text, problem] : damaged) {
        SCOPED_TRACE(problem);
        data.Write(LocalCopyName(), text);
        data.Write("prefs.json", R"({"entries": {"coins": {"int": 5}}, "format": 1})");
        LogCapture log;
        StelloxRemoteConfig::LoadLocalGameConfig(publisher_test::kGameId, std::string(platform::AppInfo::Version()));
        EXPECT_EQ(StelloxLocalization::GetLocalizedText("get_ready"), "shipped text");
        EXPECT_THAT(AllLogText(log), HasSubstr(problem));
        EXPECT_THAT(AllLogText(log), HasSubstr((data.Path() / LocalCopyName()).string()));
        EXPECT_FALSE(std::filesystem::exists(data.Path() / LocalCopyName()));
        int asideCount = 0;
        for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
            if (entry.path().filename().string().rfind(LocalCopyName() + ".corrupt-", 0) == 0) ++asideCount;
        EXPECT_GE(asideCount, 1);
        EXPECT_EQ(data.Read("prefs.json"), R"({"entries": {"coins": {"int": 5}}, "format": 1})");
        StelloxLocalization::Reset();
    }
}

TEST_F(RemoteDocumentTest, ASilentServerTimesOutAfterFiveSecondsWhileFramesGoOn) {
    HttpsTestServer server([](const auto&) { return HttpsTestServer::Silent(); });
    UseServer(server.BaseAddress(), server.CaBundle().string());
    LogCapture log;
    Stellox::Init();
    const auto start = std::chrono::steady_clock::now();
    const int frames = RunUntilInitialized(15.0);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(Stellox::initialized);
    EXPECT_GE(waited, 4.5);
    EXPECT_LT(waited, 9.0);
    // Frames kept coming while the answer was awaited: no frame waited on the network.
    EXPECT_GT(frames, 100);
    EXPECT_THAT(AllLogText(log), HasSubstr("Error: "));
}

} // namespace
