/*
 * Checks the ad wrapper and its three units, interstitial, rewarded and banner, mostly by reading
 * the log they leave. Adding an AdWrapper to an object loads the settings file, makes the units
 * and raises the ready event; the units are then reached through static calls. That state outlives
 * a test's world, so the fixture resets it on both sides of each test and writes the settings
 * before a wrapper can be made. The reload test drives time by counting frames at 60 a second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/game_fixture.h"
#include "monetisation/ads/ad_wrapper.h"
#include "platform/log/capture.h"

namespace {

using Corvane::AdWrapper;
using Corvane::InterPlace;
using Corvane::InterPlaceTo;
using Corvane::RewardPlace;
using Corvane::RewardPlaceTo;
using platform::LogKind;
using platform::console::LogCapture;
using testing::Contains;
using testing::HasSubstr;

class AdsTest : public game_test::GameFixture {
protected:
    AdsTest() {
        AdWrapper::Reset();
        // The tests look for ordinary log lines, so logging is turned up before any unit is made.
        A::verbosity = Verbosity::Verbose;
        assets.Write("Corvane/AdSettings.json",
                     R"({"format": 1, "type": "AdSettings", "isUseDelayBetweenInterstitials": true,
                         "android": {"banner": "b-1", "interstitial": "i-1", "rewarded": "r-1"}})");
    }
    ~AdsTest() override { AdWrapper::Reset(); }
};

TEST_F(AdsTest, PlaceNamesComeFromTheTablesAndOutsideValuesAreEmpty) {
    EXPECT_EQ(InterPlaceTo::String(InterPlace::LevelBetween), "inter_level_between");
    EXPECT_EQ(InterPlaceTo::String(InterPlace::LevelRestart), "inter_level_restart");
    // Values past the end and below zero both give an empty name, so the lookup has to check its
    // range before it reads the table.
    EXPECT_EQ(InterPlaceTo::String(static_cast<InterPlace>(3)), "");
    EXPECT_EQ(RewardPlaceTo::String(RewardPlace::FailSkipLevel), "reward_fail_skip_level");
    EXPECT_EQ(RewardPlaceTo::String(static_cast<RewardPlace>(-1)), "");
    EXPECT_EQ(Corvane::AdIdName(Corvane::AdId::int_show), "int_show");
}

// No wrapper is created here. Asking for a unit gives null and an assert message, while IsReady
// gives false with a warning.
TEST_F(AdsTest, BeforeTheWrapperExistsUnitsAssertAndNothingIsReady) {
    LogCapture capture;
    EXPECT_EQ(AdWrapper::Interstitial(), nullptr);
    EXPECT_EQ(AdWrapper::Banner(), nullptr);
    EXPECT_FALSE(AdWrapper::IsReady());
    EXPECT_THAT(capture.Messages(LogKind::Assert), Contains(HasSubstr("Interstitial not initialized!")));
    EXPECT_THAT(capture.Messages(LogKind::Assert), Contains(HasSubstr("Banner not initialized!")));
    EXPECT_THAT(capture.Messages(LogKind::Warning), Contains(HasSubstr("Not ready yet!")));
}

TEST_F(AdsTest, UnitsLogTheirCallsAndAreNeverReady) {
    LogCapture capture;
    int ready = 0;
    // Subscribed before the wrapper is added. The count is 1 straight after Add, so the event is
    // raised during it and not in a later frame.
    AdWrapper::EventReady().Add([&] { ++ready; });
    AdWrapper& wrapper = world.CreateObject("Ads").Add<AdWrapper>();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(AdWrapper::IsReady());
    EXPECT_TRUE(AdWrapper::IsUseDelayBetweenInterstitials());
    // The settings file gives no delay, so 25 is the default, while the flag above and the key
    // below come from the file.
    EXPECT_EQ(AdWrapper::DelayBetweenInterstitials(), 25.0f);
    EXPECT_EQ(wrapper.InterstitialKey(), "i-1");

    Corvane::AdInterstitial& inter = *AdWrapper::Interstitial();
    EXPECT_FALSE(inter.IsReady());
    // -1 means that no time has been recorded yet; ResetInterval replaces it with the current
    // time, which is 0 or more.
    EXPECT_EQ(inter.LastInterstitialTime(), -1.0f);
    inter.ResetInterval();
    EXPECT_GE(inter.LastInterstitialTime(), 0.0f);
    inter.Show();
    // Here the log shows the enumerator's own name, LevelBetween, whereas the rewarded unit is
    // handed the name from the table, reward_debriefing_coins.
    inter.Show(InterPlace::LevelBetween);
    Corvane::AdRewarded& rewarded = *AdWrapper::Rewarded();
    rewarded.Show(RewardPlaceTo::String(RewardPlace::DebriefingCoins));
    EXPECT_FALSE(rewarded.IsGotReward());
    AdWrapper::Banner()->Show().Hide();
    wrapper.OnAppPause(true);

    const auto lines = capture.Messages(LogKind::Log);
    for (const char* line : {"[AdInterstitial]", "Initialized.", "Show on `Unnamed` place.", "Show on `LevelBetween` place.",
                             "Request, isForce: True", "Show on `reward_debriefing_coins`.", "[AdBanner]", "Show.", "Hide.",
                             "Application Pause: True"})
        EXPECT_THAT(lines, Contains(HasSubstr(line))) << line;
}

TEST_F(AdsTest, MissingSettingsAreReportedAndTheDefaultsStay) {
    // Takes away the file the fixture wrote, before the wrapper would load it. The delay flag then
    // falls back to false, where the file had true.
    std::filesystem::remove(assets.Path() / "Corvane/AdSettings.json");
    LogCapture capture;
    world.CreateObject("Ads").Add<AdWrapper>();
    EXPECT_THAT(capture.Messages(LogKind::Assert), Contains(HasSubstr("Can't load AdSettings!")));
    EXPECT_FALSE(AdWrapper::IsUseDelayBetweenInterstitials());
    EXPECT_NE(AdWrapper::Interstitial(), nullptr) << "the units are made all the same";
}

TEST_F(AdsTest, TheRewardedReloadWaitDoublesUpToAMinuteThenRequestsAgain) {
    world.CreateObject("Ads").Add<AdWrapper>();
    Corvane::AdRewarded& rewarded = *AdWrapper::Rewarded();
    // Seconds each attempt waits: 2, 4, 8, 16, 32, then 64 from the sixth on.
    const double waits[] = {2, 4, 8, 16, 32, 64, 64};
    for (int attempt = 1; attempt <= 7; ++attempt) {
        // A new capture for each attempt, so lines from an earlier wait cannot satisfy this one.
        LogCapture capture;
        rewarded.StartReloadWait();
        EXPECT_EQ(rewarded.RetryAttempt(), attempt);
        // Attempt 1 waits 2 s, or 120 frames: nothing may be logged by frame 118, and the message
        // must be there by frame 122.
        const int frames = static_cast<int>(waits[attempt - 1] * 60);
        world.RunFrames(frames - 2);
        EXPECT_THAT(capture.Messages(LogKind::Log), testing::Not(Contains(HasSubstr("Wait for reload")))) << attempt;
        world.RunFrames(4);
        EXPECT_THAT(capture.Messages(LogKind::Log),
                    Contains(HasSubstr("Wait for reload. Attempt: " + std::to_string(attempt)))) << attempt;
        EXPECT_THAT(capture.Messages(LogKind::Log), Contains(HasSubstr("Request, isForce: False"))) << attempt;
    }
    // Each unit keeps its own count: these two are at 1 although the rewarded one has reached 7.
    AdWrapper::Interstitial()->StartReloadWait();
    AdWrapper::Banner()->StartReloadWait();
    EXPECT_EQ(AdWrapper::Interstitial()->RetryAttempt(), 1);
    EXPECT_EQ(AdWrapper::Banner()->RetryAttempt(), 1);
}

} // namespace
