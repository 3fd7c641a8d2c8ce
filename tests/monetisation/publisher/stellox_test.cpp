// The publisher SDK: the settings file, the events it hands the plug-in and when.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log/capture.h"
#include "platform/window/app_state.h"
#include "publisher_fixture.h"

namespace {

using Corvane::Stellox;
using Corvane::StelloxSavedSettings;
using Corvane::StelloxSettingsFile;
using platform::console::LogCapture;
using testing::ElementsAre;
using testing::HasSubstr;

class StelloxTest : public publisher_test::PublisherFixture {
protected:
    // Init is followed by a wait, because the tests may go on only once initialized is set. A
    // failed ASSERT_TRUE leaves Start alone, so the calling test still runs on and can add
    // failures of its own.
    void Start() {
        Stellox::Init();
        RunUntilInitialized();
        ASSERT_TRUE(Stellox::initialized);
    }
};

// Two runs are played in one process over the same data folder: the second gets a new world and a
// reset publisher, so the first id can come back only from what was saved.
TEST_F(StelloxTest, TheDeviceIdIsMadeOnceSavedAndReusedOnTheNextRun) {
    Start();
    const std::string first = Stellox::deviceId;
    EXPECT_FALSE(first.empty());
    // The file is read back only after pending saves have been waited for; otherwise the read
    // could come before the write.
    Stellox::WaitForSaves();
    EXPECT_EQ(nlohmann::json::parse(data.Read("StelloxSettings.json"))["deviceId"], first);
    // The file's keys keep their order.
    EXPECT_EQ(data.Read("StelloxSettings.json").rfind("{\"deviceId\":", 0), 0u);

    world = std::make_unique<platform::World>(true);
    world->Scenes().CreateScene("Boot");
    publisher_test::ResetPublisher();
    // A different id lies in a second file beside the settings. The saved id has to win over it.
    data.Write("device_id", "00000000-0000-4000-8000-000000000000\n");
    Start();
    EXPECT_EQ(Stellox::deviceId, first);
}

TEST_F(StelloxTest, ABadSettingsFileIsMovedAsideAndTheDefaultsAreUsed) {
    // Each row pairs a file's text with a part of the warning it must cause: no text, JSON cut
    // short, two values of the wrong type and a list at the top. The number 1 is not taken for
    // true.
    const std::pair<const char*, const char*> cases[] = {
        {"", "the file is empty"},
        {"{\"deviceId\": \"abc\", \"level\": ", "parse error"},
        {"{\"level\": \"three\"}", "level: expected a whole number, found string"},
        {"{\"trackingPopupShown\": 1}", "trackingPopupShown: expected true or false, found number"},
        {"[\"deviceId\"]", "expected an object, found array"},
    };
    for (const auto& [text, problem] : cases) {
        SCOPED_TRACE(problem);
        data.Write("StelloxSettings.json", text);
        // A neighbouring file that must come through the clean-up unchanged, byte for byte.
        data.Write("prefs.json", R"({"entries": {"coins": {"int": 9}}, "format": 1})");
        StelloxSettingsFile file(data.Path() / "StelloxSettings.json");
        StelloxSavedSettings current;
        // Load hands back the record it was given when the file is rejected. A source that is not
        // the default shows this, where a fresh record would hide it.
        current.source = "kept";
        // A new capture for each row starts the counts at zero, so one error and one warning are
        // expected every time.
        LogCapture log;
        const StelloxSavedSettings loaded = file.Load(current);
        EXPECT_EQ(loaded.source, "kept");
        EXPECT_EQ(loaded.level, 0);
        EXPECT_THAT(log.Messages(platform::LogKind::Error), ElementsAre(HasSubstr("Stellox save file was invalid!")));
        ASSERT_EQ(log.Messages(platform::LogKind::Warning).size(), 1u);
        EXPECT_THAT(log.Messages(platform::LogKind::Warning)[0], HasSubstr((data.Path() / "StelloxSettings.json").string()));
        EXPECT_THAT(log.Messages(platform::LogKind::Warning)[0], HasSubstr(problem));
        EXPECT_FALSE(std::filesystem::exists(data.Path() / "StelloxSettings.json"));
        EXPECT_EQ(data.Read("prefs.json"), R"({"entries": {"coins": {"int": 9}}, "format": 1})");
    }
}

TEST_F(StelloxTest, AGoodFileReplacesTheRecordAndKeysLeftOutKeepTheirValues) {
    data.Write("StelloxSettings.json", R"({"deviceId": "d1", "source": "ads", "level": 4, "trackingPopupShown": true})");
    StelloxSavedSettings current;
    // The file has no campaign key, so this value must survive the load while the four keys it
    // does have are taken over.
    current.campaign = "spring";
    const StelloxSavedSettings loaded = StelloxSettingsFile(data.Path() / "StelloxSettings.json").Load(current);
    EXPECT_EQ(loaded.deviceId, "d1");
    EXPECT_EQ(loaded.source, "ads");
    EXPECT_EQ(loaded.campaign, "spring");
    EXPECT_EQ(loaded.level, 4);
    EXPECT_TRUE(loaded.trackingPopupShown);
}

TEST_F(StelloxTest, EventsCarryTheirArgumentsInThePlugInsOrderAndNothingGoesBeforeTheStart) {
    Stellox::LevelStart(9);  // before the start: dropped
    // Set before the start and expected later as argument 7 of level_start.
    platform::sdk::PluginBridge::SetStaticField("com.Stellox.StelloxJava", "IDFA", std::string("idfa-1"));
    Start();
    // Both are set after the start and still arrive in arguments 10 and 11, so an event takes them
    // as they stand when it is sent.
    Stellox::source = "src";
    Stellox::campaign = "camp";
    Stellox::LevelStart(3);
    Stellox::LevelFail(3, "why");
    Stellox::SoftIncome(5, 120, "shop");
    // Start itself accounts for app_start. The early LevelStart(9) leaves no event behind, not
    // even a late one.
    EXPECT_THAT(SentEvents(), ElementsAre("app_start", "level_start", "level_fail", "soft_income"));
    const nlohmann::json start = SentArgs("level_start").at(0);
    // This has to stop the test on a shorter list, since indexing a const JSON array past its end
    // is undefined.
    ASSERT_EQ(start.size(), 12u);
    EXPECT_EQ(start[0], "level_start");
    EXPECT_EQ(start[1], 3);
    EXPECT_EQ(start[2], 0);
    EXPECT_EQ(start[3], "");
    EXPECT_EQ(start[4], std::string(platform::AppInfo::Version()));
    EXPECT_EQ(start[6], Stellox::deviceId);
    EXPECT_EQ(start[7], "idfa-1");
    EXPECT_EQ(start[9], "");
    EXPECT_EQ(start[10], "src");
    EXPECT_EQ(start[11], "camp");
    EXPECT_EQ(SentArgs("level_fail").at(0)[3], "why");
    // Argument 3 is the event's free text: the reason for level_fail, and here compact JSON with
    // its keys in a fixed order, so 5, 120 and "shop" become amount, total and place.
    EXPECT_EQ(SentArgs("soft_income").at(0)[3], R"({"amount":5,"total":120,"place":"shop"})");
    Stellox::WaitForSaves();
    EXPECT_EQ(nlohmann::json::parse(data.Read("StelloxSettings.json"))["level"], 3);
    // The plug-in was started with the game id and a hidden token.
    const auto record = Record();
    // Entries without a method read as an empty string here and are passed over instead of
    // throwing.
    const auto init = std::find_if(record.begin(), record.end(), [](const auto& l) { return l.value("method", "") == "Init"; });
    ASSERT_NE(init, record.end());
    EXPECT_EQ((*init)["args"], nlohmann::json::array({"[hidden]", publisher_test::kGameId}));
}

TEST_F(StelloxTest, PingsReportEachSecondsRateEveryTwentySecondsAndAtEveryLevelChange) {
    Start();
    // 1260 frames make 21 seconds at 60 a second, just past the first ping at 20. The three
    // seconds run after LevelStart are too few for another timed one, which leaves two pings in
    // all.
    world->RunFrames(60 * 21);
    Stellox::LevelStart(2);
    world->RunFrames(60 * 3);
    const auto pings = SentArgs("ping");
    ASSERT_EQ(pings.size(), 2u);
    // At the twentieth second: the samples before it at the headless 60 frames a second (that
    // second's own sample opens the next list), outside a level.
    const nlohmann::json first = nlohmann::json::parse(pings[0][9].get<std::string>());
    EXPECT_EQ(first.size(), 19u);
    for (const auto& fps : first) EXPECT_NEAR(fps.get<int>(), 60, 1);
    EXPECT_EQ(pings[0][1], 0);
    // The level started: the samples so far go out at once, still as outside a level.
    EXPECT_EQ(pings[1][1], 0);
}

TEST_F(StelloxTest, AShortPauseSendsNothingAndALongOneStartsThePlugInAgain) {
    double now = 1000.0;
    // The clock reads the local variable by reference, so time away passes only where the test
    // adds to now.
    Stellox::SetUnixClock([&] { return now; });
    Start();
    platform::SendAppPause(*world, true);
    now += 60;
    platform::SendAppPause(*world, false);
    EXPECT_THAT(SentEvents(), ElementsAre("app_start"));
    platform::SendAppFocus(*world, false);
    // 300 seconds away bring a second app_start where 60 brought none, so the limit lies between
    // the two. Losing focus counts as being away just as a pause does.
    now += 300;
    platform::SendAppFocus(*world, true);
    EXPECT_THAT(SentEvents(), ElementsAre("app_start", "app_start"));
}

TEST_F(StelloxTest, OrganicConversionDataMarksAllThreeFieldsOrganic) {
    Start();
    // The Organic status outweighs the media source and campaign sent along with it. Without that
    // status, as in the next call, source comes from media_source, creative from adset, and the
    // missing campaign becomes Unknown.
    Stellox::SendConversionData({{"af_status", "Organic"}, {"media_source", "ads"}, {"campaign", "x"}}, "raw");
    Stellox::SendConversionData({{"media_source", "net"}, {"adset", "set2"}}, "raw2");
    world->RunFrame();
    EXPECT_THAT(SentEvents(), ElementsAre("app_start", "conversion_data", "conversion_data_saved", "conversion_data",
                                          "conversion_data_saved"));
    const auto saved = SentArgs("conversion_data_saved");
    const nlohmann::json organic = nlohmann::json::parse(saved[0][3].get<std::string>());
    EXPECT_EQ(organic["source"], "Organic");
    EXPECT_EQ(organic["campaign"], "Organic");
    EXPECT_EQ(organic["creative"], "Organic");
    const nlohmann::json paid = nlohmann::json::parse(saved[1][3].get<std::string>());
    EXPECT_EQ(paid["source"], "net");
    EXPECT_EQ(paid["campaign"], "Unknown");
    EXPECT_EQ(paid["creative"], "set2");
}

TEST_F(StelloxTest, AnExceptionIsReportedWithItsSceneAndStackButNeverTheToken) {
    Start();
    LogCapture log;
    // The token is put into the exception's own text, so the report can hide it only by masking
    // the message. The report is looked for at once, with no frame run in between.
    platform::console::Exception(std::runtime_error("bad thing near " + publisher_test::kToken));
    const auto reports = SentArgs("client_exception");
    ASSERT_EQ(reports.size(), 1u);
    const nlohmann::json report = nlohmann::json::parse(reports[0][3].get<std::string>());
    EXPECT_EQ(report["scene"], "Boot");
    EXPECT_THAT(report["exception"].get<std::string>(), HasSubstr("bad thing near [hidden]"));
    EXPECT_FALSE(report["stackTrace"].get<std::string>().empty());
    // This searches the whole record, not just the exception's event.
    EXPECT_THAT(RecordText(), testing::Not(HasSubstr(publisher_test::kToken)));
    // Other kinds of entries are not reported.
    platform::console::Error("just an error");
    EXPECT_EQ(SentArgs("client_exception").size(), 1u);
}

} // namespace
