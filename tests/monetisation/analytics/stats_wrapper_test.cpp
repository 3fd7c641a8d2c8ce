// The analytics facade: the early-events queue, the adapters and the calls that feed it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "monetisation/ads/ad_wrapper.h"
#include "monetisation/ads/ads_types.h"
#include "monetisation/analytics/analytics_types.h"
#include "monetisation/analytics/stellox_adapter.h"
#include "monetisation/publisher/publisher_types.h"
#include "platform/log/capture.h"
#include "shell/log/log.h"
#include "platform/sdk/ads_mediation.h"
#include "monetisation/publisher/publisher_fixture.h"

namespace {

using Corvane::AdId;
using Corvane::StatsEvent;
using Corvane::StatsProperties;
using Corvane::StatsWrapper;
using platform::console::LogCapture;
using testing::ElementsAre;
using testing::HasSubstr;

// What the trackers hear, one line per call: "form name pairs".
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

class Recorder : public Corvane::IAdapter, public Corvane::ITracker {
public:
    Corvane::AdapterId Id() const override { return Corvane::AdapterId::Service1; }
    bool IsReady() const override { return true; }
    std::int64_t SessionId() const override { return 0; }
    std::string DeviceId() const override { return ""; }
    void Initialize() override {}
    void Track(const StatsEvent& aId) override { Heard().push_back("bare " + aId.name); }
    void Track(const StatsEvent& aId, const std::string& aName, const std::string& aValue) override {
        Heard().push_back("pair " + aId.name + " " + aName + "=" + aValue);
    }
    void Track(const StatsEvent& aId, const StatsProperties& aProperties) override {
        std::string line = "array " + aId.name;
        for (const auto& [name, value] : aProperties) line += " " + name + "=" + value;
        Heard().push_back(line);
    }
};

struct NotAnAdapter {};

class StatsWrapperTest : public publisher_test::PublisherFixture {
protected:
    StatsWrapperTest() {
        Corvane::RegisterAnalyticsTypes();
        Heard().clear();
        Corvane::AdWrapper::SetSettings(std::make_shared<Corvane::AdSettings>());
    }
    ~StatsWrapperTest() override {
        Corvane::AdWrapper::Reset();
        A::verbosity = _verbosity;
    }
    Verbosity _verbosity = A::verbosity;

    StatsWrapper& AddFacade() {
        StatsWrapper::Register<Recorder>();
        return world->CreateObject("Stats").Add<StatsWrapper>();
    }
    void RunUntilReady() {
        for (int i = 0; i < 600 && !StatsWrapper::IsReady(); ++i) world->RunFrame();
        ASSERT_TRUE(StatsWrapper::IsReady());
    }
};

TEST_F(StatsWrapperTest, EventsBeforeTheAdaptersAreReadyWaitAndGoOutInOrderAsArrays) {
    StatsWrapper& facade = AddFacade();
    int ready = 0;
    facade.EventReady.Add([&] { ++ready; });
    StatsWrapper::GameStarted();
    StatsWrapper::LevelStarted(4);
    Corvane::AdWrapper().Track(AdId::int_show, 404, "inter_level_fail");
    EXPECT_EQ(StatsWrapper::Pending().size(), 3u);
    EXPECT_TRUE(Heard().empty());
    RunUntilReady();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(StatsWrapper::Pending().empty());
    EXPECT_THAT(Heard(), ElementsAre("bare game_start", "array level_start level_num=4",
                                     "array int_show code=404 place=inter_level_fail"));
    // The publisher hears the level start after its own start; game_start and ads it ignores.
    EXPECT_THAT(SentEvents(), ElementsAre("app_start", "level_start"));
    EXPECT_EQ(SentArgs("level_start").at(0)[1], 4);
}

TEST_F(StatsWrapperTest, OnceReadyEachFormGoesStraightToTheTrackersAndIsLogged) {
    AddFacade();
    RunUntilReady();
    Heard().clear();
    A::verbosity = Verbosity::Verbose;
    LogCapture log;
    StatsWrapper::LevelCompleted(5);
    StatsWrapper::LevelFailed(6);
    StatsWrapper::Track(Corvane::TrackId::game_start);
    Corvane::AdWrapper().Track(AdId::rew_click, "place", "lobby");
    EXPECT_THAT(Heard(), ElementsAre("pair level_complete level_num=5", "pair level_fail level_num=6", "bare game_start",
                                     "pair rew_click place=lobby"));
    EXPECT_THAT(SentEvents(), ElementsAre("app_start", "level_complete", "level_fail"));
    EXPECT_THAT(log.Messages(platform::LogKind::Log), testing::Contains(HasSubstr("Sent <b>level_complete</b> (level_num=5)")));
}

TEST_F(StatsWrapperTest, AdStatisticsAreSentOnlyWhenTheSettingsAskForThem) {
    AddFacade();
    RunUntilReady();
    Heard().clear();
    auto settings = std::make_shared<Corvane::AdSettings>();
    settings->trackStats = false;
    Corvane::AdWrapper::SetSettings(settings);
    LogCapture log;
    Corvane::AdWrapper().Track(AdId::int_show, 404, "inter_level_fail");
    Corvane::AdWrapper().Track(AdId::int_show);
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StatsWrapperTest, TheLevelNumberIsTheFirstPairOfThatExactName) {
    const std::pair<StatsProperties, int> cases[] = {
        {{{"level_num", "7"}, {"level_num", "8"}}, 7},
        {{{"Level_num", "3"}, {"level_num", "2"}}, 2},
        {{{"level_num", "x1"}}, 0},
        {{}, 0},
    };
    for (const auto& [properties, level] : cases) EXPECT_EQ(Corvane::StelloxAdapter::LevelOf(properties), level);
}

TEST_F(StatsWrapperTest, ShownAdsReachThePublisherWithTheirPlacement) {
    AddFacade();
    RunUntilReady();
    platform::sdk::AdsMediation::InterstitialHidden().Raise("inter_level_between");
    platform::sdk::AdsMediation::RewardedHidden().Raise("reward_debriefing_coins");
    EXPECT_THAT(SentEvents(), ElementsAre("app_start", "int_shown", "rew_shown"));
    EXPECT_EQ(SentArgs("int_shown").at(0)[3], "inter_level_between");
    EXPECT_EQ(SentArgs("rew_shown").at(0)[3], "reward_debriefing_coins");
}

TEST_F(StatsWrapperTest, AnAdapterIsFoundByIdAndATypeThatIsNoAdapterIsRefused) {
    AddFacade();
    EXPECT_EQ(StatsWrapper::GetAdapter(Corvane::AdapterId::Stellox)->Id(), Corvane::AdapterId::Stellox);
    EXPECT_EQ(StatsWrapper::GetAdapter(Corvane::AdapterId::Attribution)->Id(), Corvane::AdapterId::Attribution);
    EXPECT_EQ(StatsWrapper::GetAdapter(Corvane::AdapterId::Service2), nullptr);
    EXPECT_TRUE(platform::sdk::Attribution::IsStarted());
    EXPECT_EQ(platform::sdk::Attribution::Environment(), platform::sdk::AttributionEnvironment::Production);
    LogCapture log;
    StatsWrapper::Register<NotAnAdapter>();
    EXPECT_THAT(log.Messages(platform::LogKind::Assert), ElementsAre(HasSubstr("not implements the IAdapter interface.")));
}

TEST_F(StatsWrapperTest, AnAppliedDocumentPacesTheInterstitials) {
    Corvane::RegisterAdsTypes();
    world->CreateObject("Ads").Add<Corvane::AdWrapper>();
    EXPECT_EQ(Corvane::AdWrapper::DelayBetweenInterstitials(), 25.0f);
    Corvane::StelloxRemoteConfig::Apply(publisher_test::Document("x", 50));
    EXPECT_TRUE(Corvane::AdWrapper::IsUseDelayBetweenInterstitials());
    EXPECT_EQ(Corvane::AdWrapper::DelayBetweenInterstitials(), 50.0f);
    Corvane::StelloxRemoteConfig::Apply(publisher_test::Document("x", 0));
    EXPECT_FALSE(Corvane::AdWrapper::IsUseDelayBetweenInterstitials());
}

} // namespace
