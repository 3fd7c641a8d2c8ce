#pragma once
// The publisher's document for this game: its own section, ad pacing and unit ids, feature
// switches, a version and the localized texts.
#include <string>
#include <vector>

namespace Corvane {

struct StelloxGameSettings {
    std::vector<std::pair<std::string, std::string>> values;  // carried, not used
};

struct StelloxGameInternals {
    bool gdpr_enabled = false;
    bool banner_enabled = true;
    bool interstitial_enabled = true;
    bool rewarded_enabled = true;
};

struct StelloxAdsConfig {
    float between_interstitial = 35.0f;
    float after_rewarded = 45.0f;
    bool test_ads = false;
    float after_start = 30.0f;
};

struct StelloxAdsInternals {
    std::string banner_id;
    std::string interstitial_id;
    std::string rewarded_id;
};

// One text key with a text per language column.
struct LocalizationData {
    std::string code;
    std::string ar, de, en, fr, hi, it, jp, ko, pt, ru, sp, tr, zh;
};

struct StelloxRemoteJSONConfig {
    bool debug = false;
    StelloxGameSettings game_settings;
    StelloxGameInternals internals;
    StelloxAdsConfig ad_config;
    StelloxAdsInternals ad_internals;
    std::vector<LocalizationData> localization;
    std::string version;

    // Throws std::runtime_error naming the place ("ad_config.after_start: expected a number,
    // found string") when the text is not such a document; keys left out keep their defaults.
    static StelloxRemoteJSONConfig Parse(const std::string& aText);
};

// The language columns, in the document's order.
inline constexpr const char* kLanguageColumns[] = {"ar", "de", "en", "fr", "hi", "it", "jp",
                                                   "ko", "pt", "ru", "sp", "tr", "zh"};
// The text of one column; "" for a column that is not one of them.
const std::string& ColumnText(const LocalizationData& aData, std::string_view aColumn);

} // namespace Corvane
