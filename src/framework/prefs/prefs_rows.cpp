/*
 * Converts each supported field type to and from an entry in the preferences store, as overloads
 * of Write and Read chosen by the field's type. Strings, ints, floats and bools use the store's
 * own entry kinds; the other types travel as text. Each pair must agree on entry kind, separator
 * and format. Read passes the field's present value as the fallback, which is how an absent entry
 * leaves a field as it was.
 */
#include "framework/prefs/prefs_rows.h"

#include "framework/extensions/color_extension.h"
#include "framework/prefs/kiv_player_prefs.h"
#include "platform/base/culture.h"
#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "platform/base/strings.h"

namespace Kivhold::Prefs::Rows {

namespace {

// The values 1, 2 and 3 with a space give "1 2 3"; an empty vector gives an empty text. Numbers
// follow the current culture, so 1.5 may come out as "1,5", which is why number lists are not
// separated by commas.
template <class T>
std::string Join(const std::vector<T>& aValues, std::string_view aSeparator) {
    std::string text;
    for (std::size_t i = 0; i < aValues.size(); ++i) {
        if (i > 0) text += aSeparator;
        text += platform::Format(platform::CurrentCulture(), "{0}", aValues[i]);
    }
    return text;
}

// An empty text is an empty array: without this an empty array would come back with one
// element after every save and load.
std::vector<std::string> Pieces(std::string_view aText, char aSeparator) {
    if (aText.empty()) return {};
    return platform::Split(aText, aSeparator);
}

} // namespace

void Write(Preferences& aStore, std::string_view aKey, const std::string& aValue) { aStore.SetString(aKey, aValue); }
void Write(Preferences& aStore, std::string_view aKey, int aValue) { aStore.SetInt(aKey, aValue); }
void Write(Preferences& aStore, std::string_view aKey, float aValue) { aStore.SetFloat(aKey, aValue); }
// Stored as decimal text so that large values keep all their digits; the matching Read has to
// parse a string entry.
void Write(Preferences& aStore, std::string_view aKey, std::int64_t aValue) {
    aStore.SetString(aKey, std::to_string(aValue));
}
void Write(Preferences& aStore, std::string_view aKey, bool aValue) { aStore.SetInt(aKey, aValue ? 1 : 0); }
void Write(Preferences& aStore, std::string_view aKey, platform::Vector2 aValue) {
    aStore.SetString(aKey, KivPlayerPrefs::Vec2ToStr(aValue));
}
void Write(Preferences& aStore, std::string_view aKey, platform::Vector3 aValue) {
    aStore.SetString(aKey, KivPlayerPrefs::Vec3ToStr(aValue));
}
void Write(Preferences& aStore, std::string_view aKey, platform::Quaternion aValue) {
    aStore.SetString(aKey, KivPlayerPrefs::QuatToStr(aValue));
}
// Alpha is not written, so Read has to take it from the field being loaded.
void Write(Preferences& aStore, std::string_view aKey, platform::Color aValue) {
    aStore.SetString(aKey, Extensions::ColorExtension::ToHex(aValue, false));
}
// Strings are separated by '|' rather than a space, so an element such as "level one" stays in one
// piece.
void Write(Preferences& aStore, std::string_view aKey, const std::vector<std::string>& aValue) {
    aStore.SetString(aKey, Join(aValue, "|"));
}
void Write(Preferences& aStore, std::string_view aKey, const std::vector<float>& aValue) {
    aStore.SetString(aKey, Join(aValue, " "));
}
void Write(Preferences& aStore, std::string_view aKey, const std::vector<int>& aValue) {
    aStore.SetString(aKey, Join(aValue, " "));
}

void Read(const Preferences& aStore, std::string_view aKey, std::string& aValue) {
    aValue = aStore.GetString(aKey, aValue);
}
void Read(const Preferences& aStore, std::string_view aKey, int& aValue) { aValue = aStore.GetInt(aKey, aValue); }
void Read(const Preferences& aStore, std::string_view aKey, float& aValue) { aValue = aStore.GetFloat(aKey, aValue); }
// The fallback is the current value as text, so an absent entry parses back to the same number. An
// entry that is present but is not a number gives 0, not the old value.
void Read(const Preferences& aStore, std::string_view aKey, std::int64_t& aValue) {
    aValue = platform::ParseInt64(aStore.GetString(aKey, std::to_string(aValue))).value_or(0);
}
// Any positive number reads as true; zero and negative numbers read as false.
void Read(const Preferences& aStore, std::string_view aKey, bool& aValue) {
    aValue = aStore.GetInt(aKey, aValue ? 1 : 0) > 0;
}
// The fallback has to be text like the entry itself, so the current value passes through Vec2ToStr
// and StrToVec2 even when nothing is stored. The other vector and the rotation work the same way.
void Read(const Preferences& aStore, std::string_view aKey, platform::Vector2& aValue) {
    aValue = KivPlayerPrefs::StrToVec2(aStore.GetString(aKey, KivPlayerPrefs::Vec2ToStr(aValue)));
}
void Read(const Preferences& aStore, std::string_view aKey, platform::Vector3& aValue) {
    aValue = KivPlayerPrefs::StrToVec3(aStore.GetString(aKey, KivPlayerPrefs::Vec3ToStr(aValue)));
}
void Read(const Preferences& aStore, std::string_view aKey, platform::Quaternion& aValue) {
    aValue = KivPlayerPrefs::StrToQuat(aStore.GetString(aKey, KivPlayerPrefs::QuatToStr(aValue)));
}

// The text holds red, green and blue only, so alpha stays as it was unless the text carries
// one; a text that is not hex leaves the field alone.
void Read(const Preferences& aStore, std::string_view aKey, platform::Color& aValue) {
    const std::string text = aStore.GetString(aKey, Extensions::ColorExtension::ToHex(aValue, false));
    const auto parsed = platform::Color::ParseHex(text);
    if (!parsed) return;
    // The digit count without the '#' tells whether alpha was given: "#FF8000" has 6 digits and
    // keeps the field's alpha, while "#FF800080" has 8 and brings its own.
    const std::size_t digits = text.size() - (text.starts_with('#') ? 1 : 0);
    aValue = digits == 8 ? *parsed : parsed->WithAlpha(aValue.a);
}

void Read(const Preferences& aStore, std::string_view aKey, std::vector<std::string>& aValue) {
    aValue = Pieces(aStore.GetString(aKey, Join(aValue, "|")), '|');
}
// The stored list replaces the old one whole, whatever their lengths. ParseFloat takes ',' as '.',
// so "1,5 2" gives 1.5 and 2 even if the culture has changed since the save.
void Read(const Preferences& aStore, std::string_view aKey, std::vector<float>& aValue) {
    std::vector<float> values;
    for (const auto& piece : Pieces(aStore.GetString(aKey, Join(aValue, " ")), ' '))
        values.push_back(KivPlayerPrefs::ParseFloat(piece));
    aValue = std::move(values);
}
// A piece that does not parse becomes 0 instead of being dropped, so later elements keep their
// positions: "4 x 6" gives 4, 0 and 6.
void Read(const Preferences& aStore, std::string_view aKey, std::vector<int>& aValue) {
    std::vector<int> values;
    for (const auto& piece : Pieces(aStore.GetString(aKey, Join(aValue, " ")), ' '))
        values.push_back(platform::ParseInt(piece).value_or(0));
    aValue = std::move(values);
}

} // namespace Kivhold::Prefs::Rows
