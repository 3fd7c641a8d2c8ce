/*
 * Maps locale names to Language values and converts those values to and from their member names.
 * LanguageFromEnvironment picks one entry from the locale variables and passes it to
 * LanguageFromLocale, which strips the suffixes, splits the rest into lowercase parts and looks
 * the first one up in kCodes, or calls ChineseVariant for "zh". The name functions rely on kNames,
 * where position stands for the enum value.
 */
#include "platform/storage/language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Position must equal the enum value, since LanguageName indexes by it and ParseLanguage turns a
// position back into a Language: "Danish" sits at 8, as Language::Danish does. "Unknown" has to
// stay last because LanguageName uses back() for values out of range.
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish",
    "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew",
    "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian",
    "Norwegian", "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian",
    "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Unknown",
};

// ISO 639-1 codes, plus the retired ones (iw, in) and the Norwegian and Serbo-Croatian family
// members that a locale may name.
constexpr std::pair<std::string_view, Language> kCodes[] = {
    {"af", Language::Afrikaans}, {"ar", Language::Arabic}, {"eu", Language::Basque},
    {"be", Language::Belarusian}, {"bg", Language::Bulgarian}, {"ca", Language::Catalan},
    {"cs", Language::Czech}, {"da", Language::Danish}, {"nl", Language::Dutch},
    {"en", Language::English}, {"et", Language::Estonian}, {"fo", Language::Faroese},
    {"fi", Language::Finnish}, {"fr", Language::French}, {"de", Language::German},
    {"el", Language::Greek}, {"he", Language::Hebrew}, {"iw", Language::Hebrew},
    {"hu", Language::Hungarian}, {"is", Language::Icelandic}, {"id", Language::Indonesian},
    {"in", Language::Indonesian}, {"it", Language::Italian}, {"ja", Language::Japanese},
    {"ko", Language::Korean}, {"lv", Language::Latvian}, {"lt", Language::Lithuanian},
    {"no", Language::Norwegian}, {"nb", Language::Norwegian}, {"nn", Language::Norwegian},
    {"pl", Language::Polish}, {"pt", Language::Portuguese}, {"ro", Language::Romanian},
    {"ru", Language::Russian}, {"sh", Language::SerboCroatian}, {"sr", Language::SerboCroatian},
    {"hr", Language::SerboCroatian}, {"bs", Language::SerboCroatian}, {"hbs", Language::SerboCroatian},
    {"sk", Language::Slovak}, {"sl", Language::Slovenian}, {"es", Language::Spanish},
    {"sv", Language::Swedish}, {"th", Language::Thai}, {"tr", Language::Turkish},
    {"uk", Language::Ukrainian}, {"vi", Language::Vietnamese}, {"zh", Language::Chinese},
};

std::string Lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Running i up to and including text.size() closes the last part, so the result has at least
    // one element; an empty text gives one empty part. "zh_Hant_TW" gives "zh", "hant", "tw".
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '_' || text[i] == '-') {
            parts.emplace_back(Lower(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    return parts;
}

Language ChineseVariant(const std::vector<std::string>& parts) {
    // Scripts get a full pass before regions, so "zh-Hans-HK" is simplified although hk alone
    // means traditional. Index 0 is the language code and is skipped.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i] == "hans") return Language::ChineseSimplified;
        if (parts[i] == "hant") return Language::ChineseTraditional;
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& region = parts[i];
        if (region == "cn" || region == "sg" || region == "my") return Language::ChineseSimplified;
        if (region == "tw" || region == "hk" || region == "mo") return Language::ChineseTraditional;
    }
    return Language::Chinese;
}

} // namespace

std::string_view LanguageName(Language language) {
    auto index = static_cast<std::size_t>(language);
    return index < kNames.size() ? kNames[index] : kNames.back();
}

std::optional<Language> ParseLanguage(std::string_view name) {
    if (name == "Hugarian") return Language::Hungarian;
    // The match is exact, case included. "Unknown" itself parses to Language::Unknown, while a
    // name outside the list gives nullopt.
    auto found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<Language>(found - kNames.begin());
}

Language LanguageFromLocale(std::string_view locale) {
    // The codeset (".UTF-8") and the modifier ("@euro") say nothing about the language.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts = Split(locale);
    const std::string& code = parts.front();
    // Chinese needs the later parts too; the table is searched by the first part alone, so "pt_BR"
    // and "pt" both give Portuguese.
    if (code == "zh") return ChineseVariant(parts);
    for (const auto& [known, language] : kCodes)
        if (code == known) return language;
    return Language::Unknown;
}

Language LanguageFromEnvironment(const EnvLookup& env) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::optional<std::string> value = env(name);
        if (!value) continue;
        // LANGUAGE is a priority list such as "fr_CA:fr:en"; the first named entry counts.
        std::string_view list = *value;
        while (!list.empty()) {
            std::string_view entry = list.substr(0, list.find(':'));
            // This entry settles the result even when it maps to Unknown: "C:fr" does not go on to
            // fr, nor to the next variable.
            if (!entry.empty()) return LanguageFromLocale(entry);
            // An empty entry means the list starts with ':', so one character is dropped and ":fr"
            // becomes "fr". A value that is empty or all colons leads on to the next variable.
            list.remove_prefix(1);
        }
    }
    return Language::Unknown;
}

} // namespace platform
