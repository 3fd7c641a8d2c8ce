/*
 * Pins down how a locale name becomes a Language, which environment variable decides, and which
 * number and name a Language has. The environment is passed in as a lookup function, so the tests
 * neither read nor change the variables of the process. Names and numbers are checked against each
 * other over the whole range.
 */
#include "platform/storage/language.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using platform::Language;

// For Chinese the language code is not enough: CN and SG give the simplified form, TW and HK the
// traditional one. Plain zh, or zh with an unknown region, stays Chinese.
TEST(Language, FromLocale) {
    // Either _ or - may part language and region, and PT_br shows that case does not matter. An
    // encoding after the dot or a modifier after @ changes nothing. Several codes can share one
    // value, as nb and nn do for Norwegian.
    const std::pair<const char*, Language> cases[] = {
        {"en_US.UTF-8", Language::English},
        {"de_DE", Language::German},
        {"fr", Language::French},
        {"pt-BR", Language::Portuguese},
        {"PT_br", Language::Portuguese},
        {"ru_RU.KOI8-R", Language::Russian},
        {"ca_ES@valencia", Language::Catalan},
        {"sr_RS@latin", Language::SerboCroatian},
        {"hr_HR", Language::SerboCroatian},
        {"nb_NO.UTF-8", Language::Norwegian},
        {"nn", Language::Norwegian},
        {"iw_IL", Language::Hebrew},
        {"he", Language::Hebrew},
        {"in_ID", Language::Indonesian},
        {"hu_HU", Language::Hungarian},
        {"af_ZA", Language::Afrikaans},
        {"vi_VN", Language::Vietnamese},
        {"zh", Language::Chinese},
        {"zh_CN.UTF-8", Language::ChineseSimplified},
        {"zh_SG", Language::ChineseSimplified},
        {"zh-Hans", Language::ChineseSimplified},
        {"zh_TW", Language::ChineseTraditional},
        {"zh_HK.Big5-HKSCS", Language::ChineseTraditional},
        {"zh-Hant", Language::ChineseTraditional},
        {"zh-Hant-CN", Language::ChineseTraditional},  // the script outranks the region
        {"zh-Hans-HK", Language::ChineseSimplified},
        {"zh_Unknown", Language::Chinese},
        {"hi_IN", Language::Unknown},  // Hindi has no number here
        {"C", Language::Unknown},
        {"C.UTF-8", Language::Unknown},
        {"POSIX", Language::Unknown},
        {"", Language::Unknown},
        {"xx_YY", Language::Unknown},
        {"english", Language::Unknown},
    };
    for (const auto& [locale, expected] : cases)
        EXPECT_EQ(platform::LanguageFromLocale(locale), expected) << locale;
}

TEST(Language, FromEnvironmentInPriorityOrder) {
    using Env = std::map<std::string, std::string>;
    // The order is LANGUAGE, LC_ALL, LC_MESSAGES, LANG. LANGUAGE is a list split at colons with
    // empty items skipped, so ":it:en" gives Italian. "::" holds no item and an empty LC_ALL
    // counts as unset, so in that row LC_MESSAGES decides and gives Russian.
    const std::pair<Env, Language> cases[] = {
        {{{"LANGUAGE", "fr_CA:en"}, {"LC_ALL", "de_DE"}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "ja_JP"}}, Language::French},
        {{{"LANGUAGE", ":it:en"}, {"LANG", "ja_JP"}}, Language::Italian},
        {{{"LANGUAGE", ""}, {"LC_ALL", "de_DE"}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "ja_JP"}}, Language::German},
        {{{"LANGUAGE", "::"}, {"LC_ALL", ""}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "ja_JP"}}, Language::Russian},
        {{{"LANG", "ja_JP.UTF-8"}}, Language::Japanese},
        {{{"LANG", "C.UTF-8"}}, Language::Unknown},
        {{}, Language::Unknown},
    };
    for (const auto& [vars, expected] : cases) {
        // The initializer is needed because C++17 does not let a lambda capture a structured
        // binding directly.
        auto env = [&vars = vars](const char* name) -> std::optional<std::string> {
            auto found = vars.find(name);
            // An unset variable is nullopt, while a variable set to nothing is an empty string.
            // The cases use both.
            if (found == vars.end()) return std::nullopt;
            return found->second;
        };
        EXPECT_EQ(platform::LanguageFromEnvironment(env), expected) << testing::PrintToString(vars);
    }
}

TEST(Language, NumbersAndNames) {
    // Game data and analytics carry these numbers.
    const std::pair<Language, int> numbers[] = {
        {Language::Afrikaans, 0}, {Language::Chinese, 6}, {Language::English, 10}, {Language::Hungarian, 18},
        {Language::Vietnamese, 39}, {Language::ChineseSimplified, 40}, {Language::ChineseTraditional, 41},
        {Language::Unknown, 42},
    };
    for (const auto& [language, number] : numbers) EXPECT_EQ(static_cast<int>(language), number);

    // The range ends at Unknown, which is 42. Two numbers with the same name would fail here,
    // since a name can parse to only one of them.
    for (int number = 0; number <= 42; ++number) {
        auto language = static_cast<Language>(number);
        EXPECT_EQ(platform::ParseLanguage(platform::LanguageName(language)), language) << number;
    }
    EXPECT_EQ(platform::LanguageName(Language::SerboCroatian), "SerboCroatian");
    // This misspelling is accepted as a name for Hungarian.
    EXPECT_EQ(platform::ParseLanguage("Hugarian"), Language::Hungarian);
    // Text that is no name gives nullopt, not Language::Unknown, which has a name of its own. Case
    // counts here, unlike in locale names.
    EXPECT_EQ(platform::ParseLanguage("Hindi"), std::nullopt);
    EXPECT_EQ(platform::ParseLanguage("english"), std::nullopt);
}

} // namespace
