#pragma once
// The device language, numbered as game data and analytics expect it.
#include "platform/storage/environment.h"

#include <optional>
#include <string_view>

namespace platform {

enum class Language : int {
    Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6,
    Czech = 7, Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13,
    French = 14, German = 15, Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19,
    Indonesian = 20, Italian = 21, Japanese = 22, Korean = 23, Latvian = 24, Lithuanian = 25,
    Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29, Russian = 30, SerboCroatian = 31,
    Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36, Turkish = 37,
    Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42,
};

// The member name ("Hungarian" for 18).
std::string_view LanguageName(Language language);
// A member name back to the language; "Hugarian" is accepted for 18, as older data spells it.
std::optional<Language> ParseLanguage(std::string_view name);

// A POSIX or BCP 47 locale ("de_DE.UTF-8", "pt-BR", "zh_Hant_TW", "sr_RS@latin") by its ISO 639
// code. Chinese goes by script, then region: Hans, CN, SG, MY are simplified; Hant, TW, HK, MO
// traditional; plain "zh" is Chinese. "C", "POSIX" and languages outside the list are Unknown.
Language LanguageFromLocale(std::string_view locale);

// The first of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG that is set and not empty.
Language LanguageFromEnvironment(const EnvLookup& env = ProcessEnvironment());

} // namespace platform
