/*
 * Turns the publisher's JSON text into a typed document. Parse checks the root, fetches each
 * section through Object, and lets the Read overloads copy checked fields over the defaults
 * already in the structs. The first value of a wrong type ends the parse through Wrong, so a
 * caller gets a whole document or an exception.
 */
#include "monetisation/publisher/stellox_document.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Corvane {

namespace {

using nlohmann::json;

// A number under "debug" reads "debug: expected true or false, found number".
[[noreturn]] void Wrong(const std::string& aPlace, const char* aExpected, const json& aFound) {
    throw std::runtime_error(aPlace + ": expected " + aExpected + ", found " + aFound.type_name());
}

// A key set to null counts as left out, so its default stays. The pointer leads into the parsed
// tree and is valid only as long as that lives.
const json* Member(const json& aObject, const char* aKey, const std::string& aPlace) {
    const auto found = aObject.find(aKey);
    if (found == aObject.end() || found->is_null()) return nullptr;
    (void)aPlace;
    return &*found;
}

// Root keys have an empty parent and stand alone, without a leading dot.
std::string Place(const std::string& aParent, const char* aKey) { return aParent.empty() ? aKey : aParent + "." + aKey; }

// Like the other overloads, it writes aOut only for a present value of the right type.
void Read(const json& aObject, const char* aKey, const std::string& aParent, bool& aOut) {
    if (const json* v = Member(aObject, aKey, aParent)) {
        if (!v->is_boolean()) Wrong(Place(aParent, aKey), "true or false", *v);
        aOut = v->get<bool>();
    }
}

void Read(const json& aObject, const char* aKey, const std::string& aParent, float& aOut) {
    if (const json* v = Member(aObject, aKey, aParent)) {
        // Whole numbers pass as well: 30 becomes 30.0f, while the string "30" throws.
        if (!v->is_number()) Wrong(Place(aParent, aKey), "a number", *v);
        aOut = v->get<float>();
    }
}

void Read(const json& aObject, const char* aKey, const std::string& aParent, std::string& aOut) {
    if (const json* v = Member(aObject, aKey, aParent)) {
        if (!v->is_string()) Wrong(Place(aParent, aKey), "a string", *v);
        aOut = v->get<std::string>();
    }
}

// Null means the section is absent and its defaults hold. The message uses the bare key, which
// fits because sections sit at the root.
const json* Object(const json& aObject, const char* aKey) {
    const json* v = Member(aObject, aKey, "");
    if (v && !v->is_object()) Wrong(aKey, "an object", *v);
    return v;
}

} // namespace

const std::string& ColumnText(const LocalizationData& d, std::string_view c) {
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    if (c == "ar") return d.ar;
    if (c == "de") return d.de;
    if (c == "en") return d.en;
    if (c == "fr") return d.fr;
    if (c == "hi") return d.hi;
    if (c == "it") return d.it;
    // The document's own codes count here: "jp" and "sp" are known, while the ISO codes "ja" and
    // "es" give the empty text.
    if (c == "jp") return d.jp;
    if (c == "ko") return d.ko;
    if (c == "pt") return d.pt;
    if (c == "ru") return d.ru;
    if (c == "sp") return d.sp;
    if (c == "tr") return d.tr;
    if (c == "zh") return d.zh;
    return none;
}

StelloxRemoteJSONConfig StelloxRemoteJSONConfig::Parse(const std::string& aText) {
    json root;
    // The library's parse error is not a std::runtime_error, which is what Parse promises, so it
    // is rethrown as one.
    try {
        root = json::parse(aText);
    } catch (const json::parse_error& error) {
        throw std::runtime_error(aText.empty() ? std::string("the text is empty") : std::string(error.what()));
    }
    // Valid JSON can still be a list or a bare number, which has no keys to read.
    if (!root.is_object()) throw std::runtime_error(std::string("expected an object, found ") + root.type_name());

    StelloxRemoteJSONConfig doc;
    // Called for its type check alone; the result is dropped.
    Object(root, "game_config");  // this game keeps nothing there, but it must be an object
    Read(root, "debug", "", doc.debug);
    if (const json* settings = Object(root, "game_settings")) {
        // The library's default object sorts its keys, so the pairs come out by key and not in the
        // order of the text.
        for (const auto& [key, value] : settings->items()) {
            if (!value.is_string()) Wrong("game_settings." + key, "a string", value);
            doc.game_settings.values.emplace_back(key, value.get<std::string>());
        }
    }
    if (const json* v = Object(root, "internals")) {
        Read(*v, "gdpr_enabled", "internals", doc.internals.gdpr_enabled);
        Read(*v, "banner_enabled", "internals", doc.internals.banner_enabled);
        Read(*v, "interstitial_enabled", "internals", doc.internals.interstitial_enabled);
        Read(*v, "rewarded_enabled", "internals", doc.internals.rewarded_enabled);
    }
    if (const json* v = Object(root, "ad_config")) {
        Read(*v, "between_interstitial", "ad_config", doc.ad_config.between_interstitial);
        Read(*v, "after_rewarded", "ad_config", doc.ad_config.after_rewarded);
        Read(*v, "test_ads", "ad_config", doc.ad_config.test_ads);
        Read(*v, "after_start", "ad_config", doc.ad_config.after_start);
    }
    if (const json* v = Object(root, "ad_internals")) {
        Read(*v, "banner_id", "ad_internals", doc.ad_internals.banner_id);
        Read(*v, "interstitial_id", "ad_internals", doc.ad_internals.interstitial_id);
        Read(*v, "rewarded_id", "ad_internals", doc.ad_internals.rewarded_id);
    }
    if (const json* list = Member(root, "localization", "")) {
        if (!list->is_array()) Wrong("localization", "an array", *list);
        for (std::size_t i = 0; i < list->size(); ++i) {
            const json& item = (*list)[i];
            // The third entry is "localization[2]", and a wrong text in it is reported as
            // "localization[2].en".
            const std::string place = "localization[" + std::to_string(i) + "]";
            if (!item.is_object()) Wrong(place, "an object", item);
            LocalizationData data;
            Read(item, "code", place, data.code);
            // Must keep the order of kLanguageColumns, since the loop below pairs the two by
            // index; a swap would put texts under the wrong language.
            std::string* columns[] = {&data.ar, &data.de, &data.en, &data.fr, &data.hi, &data.it, &data.jp,
                                      &data.ko, &data.pt, &data.ru, &data.sp, &data.tr, &data.zh};
            for (std::size_t c = 0; c < std::size(kLanguageColumns); ++c) Read(item, kLanguageColumns[c], place, *columns[c]);
            // An entry without a code is kept too, with an empty key.
            doc.localization.push_back(std::move(data));
        }
    }
    Read(root, "version", "", doc.version);
    return doc;
}

} // namespace Corvane
