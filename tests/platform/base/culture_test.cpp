/*
 * Three steps of choosing a number culture are covered: picking the locale from the environment,
 * turning its name into a culture name and decimal separator, and replacing the current culture
 * for a scope. The conversion is tested on plain strings; the environment lookup changes real
 * variables, which a fixture puts back.
 */
#include "platform/base/culture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

using namespace platform;

TEST(Culture, ComesFromTheLocaleName) {
    struct Case {
        const char* locale;
        const char* name;
        const char* separator;
    };
    // Encoding and modifier are cut off, and a script such as Hans is dropped because it is not a
    // region. The region can decide the separator: de_DE uses a comma, de_CH a point.
    const Case cases[] = {
        {"de_DE.UTF-8", "de-DE", ","},
        {"de-DE", "de-DE", ","},
        {"fr_FR.utf8@euro", "fr-FR", ","},
        {"ru", "ru", ","},
        {"pt_BR", "pt-BR", ","},
        {"de_CH.UTF-8", "de-CH", "."},
        {"en_US.UTF-8", "en-US", "."},
        {"ja_JP", "ja-JP", "."},
        {"zh-Hans", "zh", "."},
        // Nothing about numbers in these: invariant.
        {"C", "", "."},
        {"C.UTF-8", "", "."},
        {"POSIX", "", "."},
        {"", "", "."},
        {"english", "", "."},
    };
    for (const Case& c : cases) {
        Culture culture = CultureFromLocale(c.locale);
        EXPECT_EQ(culture.name, c.name) << c.locale;
        EXPECT_EQ(culture.decimalSeparator, c.separator) << c.locale;
    }
}

// Sets environment variables for one test and puts the old values back.
class Environment : public testing::Test {
protected:
    void Set(const char* variable, const char* value) {
        // Only the first change of a variable saves it. LC_ALL is set three times in one test, and
        // saving again would restore the test's own value.
        if (!saved_.contains(variable)) {
            const char* old = std::getenv(variable);
            // An empty optional means the variable was unset, which differs from set to an empty
            // string. The text is copied because setenv may invalidate the pointer from getenv.
            saved_[variable] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(variable, value, 1);
        else
            unsetenv(variable);
    }
    void TearDown() override {
        for (const auto& [variable, value] : saved_)
            value ? setenv(variable.c_str(), value->c_str(), 1) : unsetenv(variable.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(Environment, NumericLocaleFollowsThePosixOrder) {
    // All three are cleared first so that the machine's own locale cannot affect the result.
    Set("LC_ALL", nullptr);
    Set("LC_NUMERIC", nullptr);
    Set("LANG", nullptr);
    EXPECT_EQ(NumericLocaleFromEnvironment(), "");
    // From here on, lower-ranked variables stay set while higher ones are added, so every new
    // answer proves precedence: LANG, then LC_NUMERIC, then LC_ALL.
    Set("LANG", "en_GB.UTF-8");
    EXPECT_EQ(NumericLocaleFromEnvironment(), "en_GB.UTF-8");
    Set("LC_NUMERIC", "de_DE.UTF-8");
    EXPECT_EQ(NumericLocaleFromEnvironment(), "de_DE.UTF-8");
    Set("LC_ALL", "");  // set but empty counts as unset
    EXPECT_EQ(NumericLocaleFromEnvironment(), "de_DE.UTF-8");
    Set("LC_ALL", "fr_FR");
    EXPECT_EQ(NumericLocaleFromEnvironment(), "fr_FR");
}

TEST(Culture, CurrentCultureCanBeReplacedForAWhile) {
    std::string before = CurrentCulture().name;
    {
        ScopedCulture scoped(CultureFromLocale("de_DE"));
        EXPECT_EQ(CurrentCulture().decimalSeparator, ",");
        {
            // Scopes nest: leaving this one must bring back de-DE, not the culture from before the
            // outer scope.
            ScopedCulture inner(Culture::Invariant());
            EXPECT_EQ(CurrentCulture().decimalSeparator, ".");
        }
        EXPECT_EQ(CurrentCulture().name, "de-DE");
    }
    EXPECT_EQ(CurrentCulture().name, before);
}

} // namespace
