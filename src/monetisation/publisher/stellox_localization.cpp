/*
 * Picks the language for the publisher's texts and looks the texts up. Setup settles the language,
 * files each document entry under its key with one text per language, and raises EventTextsChanged
 * so that listeners read again. GetLocalizedText works on that shared table and the current
 * language, falls back to English and fills in the numbered marks. OverrideLanugage changes the
 * language alone and raises the same event.
 */
#include "monetisation/publisher/stellox_localization.h"

#include <algorithm>

#include "platform/storage/app_info.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {

constexpr const char* kTag = "[Stellox]";

// Empty means that the platform's language is used.
std::optional<StelloxLanguages>& ForcedLanguage() {
    static std::optional<StelloxLanguages> language;
    return language;
}

} // namespace

std::string LanguageName(StelloxLanguages aLanguage) {
    // Answered before the platform's names are consulted, whatever number Hindi has.
    if (aLanguage == StelloxLanguages::Hindi) return "Hindi";
    const auto language = static_cast<platform::Language>(static_cast<int>(aLanguage));
    // Numbers outside 0 to 42 are shown as digits and not passed on, so the warning in Setup has
    // something to print for them.
    if (static_cast<int>(aLanguage) < 0 || static_cast<int>(aLanguage) > 42) return std::to_string(static_cast<int>(aLanguage));
    return std::string(platform::LanguageName(language));
}

// Matches the document's column codes exactly, case included: "sp" is Spanish, while "SP" or "es"
// gives no language.
std::optional<StelloxLanguages> LanguageOfColumn(std::string_view aCode) {
    static const std::pair<const char*, StelloxLanguages> kColumns[] = {
        {"ar", StelloxLanguages::Arabic},     {"de", StelloxLanguages::German},   {"en", StelloxLanguages::English},
        {"fr", StelloxLanguages::French},     {"hi", StelloxLanguages::Hindi},    {"it", StelloxLanguages::Italian},
        {"jp", StelloxLanguages::Japanese},   {"ko", StelloxLanguages::Korean},   {"pt", StelloxLanguages::Portuguese},
        {"ru", StelloxLanguages::Russian},    {"sp", StelloxLanguages::Spanish},  {"tr", StelloxLanguages::Turkish},
        {"zh", StelloxLanguages::Chinese},
    };
    for (const auto& [code, language] : kColumns)
        if (aCode == code) return language;
    return std::nullopt;
}

const std::vector<StelloxLanguages>& StelloxLocalization::SupportedLanguages() {
    using L = StelloxLanguages;
    // A language missing from this list is turned into English by Setup, so a new column needs an
    // entry here as well as in Setup's table.
    static const std::vector<L> languages{L::Arabic, L::German, L::English, L::French, L::Italian,
                                          L::Japanese, L::Korean, L::Portuguese, L::Russian, L::Spanish,
                                          L::Turkish, L::Chinese, L::ChineseTraditional, L::ChineseSimplified,
                                          L::Hindi};
    return languages;
}

// Built at its first use, so a subscriber can reach it even during static initialisation.
platform::Event<>& StelloxLocalization::EventTextsChanged() {
    static platform::Event<> event;
    return event;
}

void StelloxLocalization::SetDeviceLanguage(std::optional<StelloxLanguages> aLanguage) { ForcedLanguage() = aLanguage; }

StelloxLanguages StelloxLocalization::DeviceLanguage() {
    if (ForcedLanguage()) return *ForcedLanguage();
    // The cast goes by number, so both enums must give a language the same value.
    return static_cast<StelloxLanguages>(static_cast<int>(platform::AppInfo::DeviceLanguage()));
}

void StelloxLocalization::Setup(const std::vector<LocalizationData>& aLocalizationDatas) {
    currentLanguage = DeviceLanguage();
    // Hindi gets a second chance through the native language code when the platform reports
    // Unknown; any other code, or an empty one after a failure, means English.
    if (currentLanguage == StelloxLanguages::Unknown)
        currentLanguage = GetNativeSystemLanguage() == "hi" ? StelloxLanguages::Hindi : StelloxLanguages::English;
    const auto& supported = SupportedLanguages();
    if (std::find(supported.begin(), supported.end(), currentLanguage) == supported.end()) {
        A::Warning("Lanugage: " + LanguageName(currentLanguage) + " is not supported! Changing to English!", kTag);
        currentLanguage = StelloxLanguages::English;
    }
    using L = StelloxLanguages;
    for (const LocalizationData& data : aLocalizationDatas) {
        // The new entry replaces the old one whole, and of two entries with the same code the
        // later wins. Keys that the new list lacks keep their earlier texts.
        localizationTexts.erase(data.code);
        localizationTexts[data.code] = {
            {L::Arabic, data.ar},  {L::German, data.de},     {L::English, data.en}, {L::French, data.fr},
            {L::Italian, data.it}, {L::Japanese, data.jp},   {L::Korean, data.ko},  {L::Portuguese, data.pt},
            {L::Russian, data.ru}, {L::Spanish, data.sp},    {L::Turkish, data.tr}, {L::Chinese, data.zh},
            {L::ChineseTraditional, data.zh}, {L::ChineseSimplified, data.zh}, {L::Hindi, data.hi},
        };
    }
    // Raised last, so that listeners already find the new language and texts.
    EventTextsChanged().Raise();
}

std::string StelloxLocalization::GetLocalizedText(const std::string& aKey, const std::vector<std::string>& aValues) {
    const auto found = localizationTexts.find(aKey);
    // An unknown key gives an empty text, not the key itself.
    if (found == localizationTexts.end()) return "";
    const auto& texts = found->second;
    auto text = texts.find(currentLanguage);
    // A language column left empty counts as missing, so the English text shows instead.
    if (text == texts.end() || text->second.empty()) text = texts.find(StelloxLanguages::English);
    std::string result = text == texts.end() ? std::string() : text->second;
    // Marks count from 1, and values after the fifth are ignored. "{1} of {2}" with "3" and "10"
    // becomes "3 of 10".
    for (std::size_t i = 0; i < aValues.size() && i < 5; ++i) {
        const std::string mark = "{" + std::to_string(i + 1) + "}";
        // The search goes on behind the inserted value, so a value that contains its own mark
        // can't loop forever. A later mark inside a value is still replaced in its own pass.
        for (std::size_t at = result.find(mark); at != std::string::npos; at = result.find(mark, at + aValues[i].size()))
            result.replace(at, mark.size(), aValues[i]);
    }
    return result;
}

// The supported list is not checked here; a language without texts shows the English ones.
void StelloxLocalization::OverrideLanugage(StelloxLanguages aLanguage) {
    currentLanguage = aLanguage;
    EventTextsChanged().Raise();
}

std::string StelloxLocalization::GetNativeSystemLanguage() {
    try {
        return platform::AppInfo::NativeLanguageCode();
    } catch (const std::exception& error) {
        A::Error(error.what(), kTag);
        // Setup reads the empty code as not Hindi and settles on English.
        return "";
    }
}

// Leaves a language set through SetDeviceLanguage in force and raises no event.
void StelloxLocalization::Reset() {
    currentLanguage = StelloxLanguages::English;
    localizationTexts.clear();
}

} // namespace Corvane
