#pragma once
// The localized texts of the publisher's document and the language they are shown in.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "monetisation/publisher/stellox_document.h"
#include "platform/flow/event.h"

namespace Corvane {

// The engine's system-language numbering with Hindi added.
enum class StelloxLanguages : int {
    Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6,
    Czech = 7, Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13,
    French = 14, German = 15, Greek = 16, Hebrew = 17, Hugarian = 18, Hungarian = 18, Icelandic = 19,
    Indonesian = 20, Italian = 21, Japanese = 22, Korean = 23, Latvian = 24, Lithuanian = 25,
    Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29, Russian = 30, SerboCroatian = 31,
    Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36, Turkish = 37,
    Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42,
    Hindi = 43,
};

std::string LanguageName(StelloxLanguages aLanguage);
// A document column code ("ar", "jp", "sp") as the language it fills; nothing for another code.
std::optional<StelloxLanguages> LanguageOfColumn(std::string_view aCode);

class StelloxLocalization {
public:
    static inline StelloxLanguages currentLanguage = StelloxLanguages::English;
    static inline std::map<std::string, std::map<StelloxLanguages, std::string>> localizationTexts;
    static const std::vector<StelloxLanguages>& SupportedLanguages();

    // Raised after Setup, so shown texts can follow a newer document.
    static platform::Event<>& EventTextsChanged();

    static void Setup(const std::vector<LocalizationData>& aLocalizationDatas);
    // "{1}" … "{5}" are replaced by the values given, in order.
    static std::string GetLocalizedText(const std::string& aKey, const std::vector<std::string>& aValues = {});
    static void OverrideLanugage(StelloxLanguages aLanguage);
    static std::string GetNativeSystemLanguage();

    // The device language Setup starts from: the system's, unless the command line names one.
    static void SetDeviceLanguage(std::optional<StelloxLanguages> aLanguage);
    static StelloxLanguages DeviceLanguage();
    static void Reset();
};

} // namespace Corvane
