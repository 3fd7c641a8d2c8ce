// Remote values, A/B decisions and debug keys over authored items.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monetisation/remote_config/config_id.h"
#include "monetisation/remote_config/remote_config.h"
#include "platform/log/capture.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"

namespace {

using Corvane::ConfigId;
using Corvane::ConfigItem;
using Corvane::RemoteConfig;
using platform::LogKind;
using platform::console::LogCapture;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Item ids are not tied to ConfigId: an enum with a member table serves as well. The names in the
// table must equal the item names, and Absent has a name but no item.
enum class TestId { Pacing, Color, Absent };
// The unnamed parameter only selects the overload for this enum, so the function has to stay in
// the enum's own namespace to be found.
constexpr auto KivEnumMembers(TestId) {
    using Member = Kivhold::Utils::KivEnumMember<TestId>;
    return std::array{Member{TestId::Pacing, "Pacing"}, Member{TestId::Color, "Color"}, Member{TestId::Absent, "Absent"}};
}

class RemoteConfigTest : public testing::Test {
protected:
    // Debug keys and the log verbosity are shared by the whole process. The keys are cleared
    // before and after each test, and the verbosity is saved here and put back by the destructor.
    RemoteConfigTest() {
        Corvane::RegisterRemoteConfigTypes();
        RemoteConfig::ClearDebugKeys();
        savedVerbosity = A::verbosity;
        A::verbosity = Verbosity::Verbose;
    }
    ~RemoteConfigTest() override {
        RemoteConfig::ClearDebugKeys();
        A::verbosity = savedVerbosity;
    }

    // Items for InterSetup (aSetup), a Color test with decisions "red" and "blue" (default
    // "red"), and a Pacing value.
    RemoteConfig& Make(const std::string& aSetup) {
        platform::SceneObject& object = world.CreateObject("Remote Config");
        // The decisions live on the same object as the config, so red and blue are valid only
        // until that object is destroyed.
        red = &object.Add<Corvane::DecisionA>();
        blue = &object.Add<Corvane::DecisionB>();
        RemoteConfig& config = object.Add<RemoteConfig>();
        config.configs.push_back({ConfigItem::Kind::Config, "InterSetup", aSetup, "", false, false, {}});
        config.configs.push_back({ConfigItem::Kind::ABTest, "Color", "red", "", false, false, {{"red", red}, {"blue", blue}}});
        // The spaces around 42 are deliberate: reading it as an integer has to ignore them.
        config.configs.push_back({ConfigItem::Kind::Config, "Pacing", " 42 ", "", false, false, {}});
        return config;
    }

    Verbosity savedVerbosity = Verbosity::Normal;
    platform::World world{true};
    platform::Scene& scene = world.Scenes().CreateScene("Boot");
    Corvane::Decision* red = nullptr;
    Corvane::Decision* blue = nullptr;
};

TEST_F(RemoteConfigTest, InterSetupSplitsIntoItsTwoNumbersOrKeepsTheFallbacks) {
    struct Case {
        std::string value;
        std::vector<int> expected;
        bool lengthWarning;
    };
    // Parts are read one by one: "x/30" keeps the fallback 1 and takes 30. "/" splits into two
    // empty parts, so the count fits and both fallbacks stay without a warning. "1.0/7" takes only
    // the 7. "1/30/5" has three parts for two places, so the whole value is refused with a
    // warning, 30 included.
    const Case cases[] = {
        {"0/30", {0, 30}, false}, {"1/30/5", {1, 20}, true}, {"x/30", {1, 30}, false}, {"/", {1, 20}, false}, {"1.0/7", {1, 7}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        RemoteConfig& config = Make(c.value);
        LogCapture capture;
        // The list is both input and output: its size is the number of parts expected, and its
        // contents are the fallbacks. It is filled again for each case.
        std::vector<int> setup{1, 20};
        RemoteConfig::GetConfigAsInt(ConfigId::InterSetup, '/', setup);
        EXPECT_EQ(setup, c.expected);
        // Matches turns the matcher into a bool, so one comparison checks that the warning is
        // there when expected and missing otherwise.
        EXPECT_EQ(testing::Matches(Contains(HasSubstr("Length of config values is not equals to server version! (value=" + c.value + ")")))(
                      capture.Messages(LogKind::Warning)),
                  c.lengthWarning);
        // Destroyed before the next round, so the config made there is the current one.
        config.Object().DestroyImmediate();
    }
}

TEST_F(RemoteConfigTest, PlainValuesAndTheirKindWarnings) {
    Make("1/20");
    EXPECT_EQ(RemoteConfig::GetConfigAsInt(TestId::Pacing), 42);
    // Sized beforehand, because the list's length tells how many parts are wanted.
    std::vector<std::string> parts(2);
    RemoteConfig::GetConfig(ConfigId::InterSetup, '/', parts);
    EXPECT_THAT(parts, ElementsAre("1", "20"));

    LogCapture capture;
    // The two mismatches differ: a test read as a value warns and still returns its key, while a
    // value read as a test warns and returns null.
    EXPECT_EQ(RemoteConfig::GetConfig(TestId::Color), "red");  // an A/B test read as a value still answers
    EXPECT_THAT(capture.Messages(LogKind::Warning),
                Contains(HasSubstr("Requesting `Color` as config value but it's a `ABTest` value.")));
    EXPECT_EQ(RemoteConfig::GetDecision(TestId::Pacing), nullptr);
    EXPECT_THAT(capture.Messages(LogKind::Warning),
                Contains(HasSubstr("Requesting `Pacing` as ABTest value but it's a `Config` value.")));
}

TEST_F(RemoteConfigTest, AMissingItemIsAnErrorAndNoValue) {
    Make("1/20");
    LogCapture capture;
    // A missing item shows differently in each form: no value for a string, -1 for an integer, and
    // an untouched list for split values. A caller can't tell this -1 from a configured -1.
    EXPECT_EQ(RemoteConfig::GetConfig(TestId::Absent), std::nullopt);
    EXPECT_EQ(RemoteConfig::GetConfigAsInt(TestId::Absent), -1);
    std::vector<int> kept{3, 4};
    RemoteConfig::GetConfigAsInt(TestId::Absent, '/', kept);
    EXPECT_THAT(kept, ElementsAre(3, 4));
    EXPECT_THAT(capture.Messages(LogKind::Error), Contains(HasSubstr("Can't find `Absent` test! (-1)")));
    // The kind warning comes on top of the error, because what stands in for a missing item counts
    // as an ABTest.
    EXPECT_THAT(capture.Messages(LogKind::Warning),
                Contains(HasSubstr("Requesting `Absent` as config value but it's a `ABTest` value.")));
}

TEST_F(RemoteConfigTest, DecisionsFollowTheKeyTheDebugKeyAndFallBackToTheDefault) {
    Make("1/20");
    // With no debug key set, the item's own value "red" is the key that picks the decision.
    EXPECT_EQ(RemoteConfig::GetDecision(TestId::Color), red);
    EXPECT_THAT(RemoteConfig::GetKeys(TestId::Color), ElementsAre("red", "blue"));

    LogCapture capture;
    // A debug key takes precedence over the item's value, both for the decision and for GetKey.
    RemoteConfig::SetDebugKey(TestId::Color, "blue");
    EXPECT_EQ(RemoteConfig::GetDecision(TestId::Color), blue);
    EXPECT_EQ(RemoteConfig::GetKey(TestId::Color), "blue");
    EXPECT_THAT(capture.Messages(LogKind::Log), Contains(HasSubstr("Set debug key `blue` for `Color` test.")));
    EXPECT_THAT(capture.Messages(LogKind::Log), Contains(HasSubstr("Select decision `blue` by debug key.")));

    // No decision is called "green", so the choice falls back to the item's default "red" with a
    // warning, not to the earlier debug key "blue".
    RemoteConfig::SetDebugKey(TestId::Color, "green");
    EXPECT_EQ(RemoteConfig::GetDecision(TestId::Color), red);
    EXPECT_THAT(capture.Messages(LogKind::Warning), Contains(HasSubstr("Can't find `green` decision! Try to select default decision.")));
    EXPECT_THAT(capture.Messages(LogKind::Log), Contains(HasSubstr("Selected default `red` decision.")));

    // Debug keys apply to plain values as well.
    RemoteConfig::SetDebugKey(TestId::Pacing, "7");
    EXPECT_EQ(RemoteConfig::GetConfigAsInt(TestId::Pacing), 7);
}

TEST_F(RemoteConfigTest, BeforeThereIsAComponentNothingAnswers) {
    LogCapture capture;
    EXPECT_FALSE(RemoteConfig::IsInitialized());
    EXPECT_EQ(RemoteConfig::Current(), nullptr);
    // Checked right after Current() and for exactly one message, so IsInitialized() has to answer
    // without an assert.
    EXPECT_THAT(capture.Messages(LogKind::Assert), ElementsAre(HasSubstr("Not initialized yet!")));
    EXPECT_EQ(RemoteConfig::GetDecision(TestId::Color), nullptr);
    EXPECT_TRUE(RemoteConfig::GetKeys(TestId::Color).empty());
    EXPECT_EQ(RemoteConfig::GetConfigItem(TestId::Color).name, "");
    // Unlike a missing item in an existing config, a missing component logs no error for these
    // calls.
    EXPECT_THAT(capture.Messages(LogKind::Error), testing::IsEmpty());

    RemoteConfig& config = Make("1/20");
    EXPECT_EQ(RemoteConfig::Current(), &config);
    config.Object().DestroyImmediate();
    // Destroying the component also clears the current one, so later static calls don't reach a
    // dead object.
    EXPECT_FALSE(RemoteConfig::IsInitialized());
}

TEST_F(RemoteConfigTest, AnUpdateRaisesTheEventAndTheOneShotOnce) {
    RemoteConfig& config = Make("1/20");
    int events = 0;
    int oneShots = 0;
    // Both listeners are added before two updates: the event keeps its listener and counts 2,
    // while the one-shot is dropped after its first call and stays at 1.
    config.EventConfigUpdate.Add([&] { ++events; });
    RemoteConfig::OnConfigUpdate([&] { ++oneShots; });
    config.RemoteConfigUpdatedHandler();
    config.RemoteConfigUpdatedHandler();
    EXPECT_EQ(events, 2);
    EXPECT_EQ(oneShots, 1);
}

} // namespace
