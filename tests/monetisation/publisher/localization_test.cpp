// Localized texts: the language chosen, the fallback to English, placeholders and the widget.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "monetisation/publisher/stellox_localization_text.h"
#include "platform/log/capture.h"
#include "platform/ui/label.h"
#include "platform/ui/rich_label.h"
#include "publisher_fixture.h"

namespace {

using Corvane::LocalizationData;
using Corvane::StelloxLanguages;
using Corvane::StelloxLocalization;
using platform::console::LogCapture;
using testing::ElementsAre;
using testing::HasSubstr;

LocalizationData Item(const std::string& aCode, const std::string& aEn, const std::string& aPt = "",
                      const std::string& aZh = "") {
    LocalizationData data;
    data.code = aCode;
    data.en = aEn;
    data.pt = aPt;
    data.zh = aZh;
    data.hi = "हिंदी " + aEn;
    return data;
}

class LocalizationTest : public publisher_test::PublisherFixture {};

TEST_F(LocalizationTest, LookupsByLanguage) {
    struct Case {
        StelloxLanguages device;
        std::string key;
        std::vector<std::string> values;
        std::string expected;
    } cases[] = {
        {StelloxLanguages::Portuguese, "hello", {}, "Olá"},
        {StelloxLanguages::Portuguese, "only_en", {}, "English only"},  // no Portuguese text: English
        {StelloxLanguages::Portuguese, "absent", {}, ""},
        {StelloxLanguages::ChineseSimplified, "hello", {}, "你好"},
        {StelloxLanguages::ChineseTraditional, "hello", {}, "你好"},
        {StelloxLanguages::Hindi, "hello", {}, "हिंदी Hello"},
        {StelloxLanguages::Greek, "hello", {}, "Hello"},  // not supported: English
        {StelloxLanguages::English, "score", {"7", "9"}, "7 of 9, {3} left"},
        {StelloxLanguages::English, "dup", {}, "second"},  // the later item wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        StelloxLocalization::SetDeviceLanguage(c.device);
        StelloxLocalization::Setup({Item("hello", "Hello", "Olá", "你好"), Item("only_en", "English only"),
                                    Item("score", "{1} of {2}, {3} left"), Item("dup", "first"), Item("dup", "second")});
        EXPECT_EQ(StelloxLocalization::GetLocalizedText(c.key, c.values), c.expected);
    }
}

TEST_F(LocalizationTest, AnUnsupportedLanguageWarnsAndAnOverrideLastsUntilTheNextDocument) {
    StelloxLocalization::SetDeviceLanguage(StelloxLanguages::Greek);
    LogCapture log;
    StelloxLocalization::Setup({Item("hello", "Hello", "Olá")});
    EXPECT_THAT(log.Messages(platform::LogKind::Warning),
                ElementsAre(HasSubstr("Lanugage: Greek is not supported! Changing to English!")));
    StelloxLocalization::OverrideLanugage(StelloxLanguages::Portuguese);
    EXPECT_EQ(StelloxLocalization::GetLocalizedText("hello"), "Olá");
    StelloxLocalization::Setup({Item("hello", "Hello", "Olá")});
    EXPECT_EQ(StelloxLocalization::GetLocalizedText("hello"), "Hello");
}

TEST_F(LocalizationTest, EveryColumnCodeNamesItsLanguage) {
    const std::pair<const char*, StelloxLanguages> cases[] = {
        {"ar", StelloxLanguages::Arabic}, {"hi", StelloxLanguages::Hindi}, {"jp", StelloxLanguages::Japanese},
        {"sp", StelloxLanguages::Spanish}, {"zh", StelloxLanguages::Chinese}, {"ko", StelloxLanguages::Korean},
    };
    for (const auto& [code, language] : cases) EXPECT_EQ(Corvane::LanguageOfColumn(code), language) << code;
    EXPECT_FALSE(Corvane::LanguageOfColumn("es").has_value());
    EXPECT_FALSE(Corvane::LanguageOfColumn("ja").has_value());
}

TEST_F(LocalizationTest, TheTextComponentFillsItsWidgetAndFollowsANewerDocument) {
    StelloxLocalization::SetDeviceLanguage(StelloxLanguages::English);
    StelloxLocalization::Setup({Item("title", "Straße ёж")});
    platform::SceneObject& plain = world->CreateObject("Plain");
    auto& label = plain.Add<platform::Label>();
    label.SetText("authored");
    auto& text = plain.Add<Corvane::StelloxLocalizationText>();
    text.key = "title";
    text.textTransformation = Corvane::TextTransformation::ToUpper;
    platform::SceneObject& rich = world->CreateObject("Rich");
    auto& richLabel = rich.Add<platform::RichLabel>();
    rich.Add<Corvane::StelloxLocalizationText>().key = "title";
    platform::SceneObject& bare = world->CreateObject("Bare");
    bare.Add<Corvane::StelloxLocalizationText>().key = "title";
    LogCapture log;
    world->RunFrame();
    EXPECT_EQ(label.Text(), "STRAßE ЁЖ");  // ß has no one-letter capital
    EXPECT_EQ(richLabel.Text(), "Straße ёж");
    EXPECT_THAT(log.Messages(platform::LogKind::Error), ElementsAre(HasSubstr("No Text component attached!!")));
    StelloxLocalization::Setup({Item("title", "<b>newer</b>")});
    EXPECT_EQ(label.Text(), "<B>NEWER</B>");
    EXPECT_EQ(richLabel.Text(), "newer");
    EXPECT_EQ(richLabel.RichText(), "<b>newer</b>");
}

} // namespace
