/*
 * Converts numbers, vectors and quaternions to text and back. Vectors and quaternions are written
 * as components with one space between them, in the current culture's number format, so the
 * decimal mark may be a comma. Reading splits on the space and sends each piece through
 * ParseFloat, which accepts either mark, so text written under one culture still reads under
 * another. Text that cannot be read gives a default rather than an error.
 */
#include "framework/prefs/kiv_player_prefs.h"

#include "platform/base/culture.h"
#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "platform/base/strings.h"

#include <optional>

namespace Kivhold::Prefs {

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text as "-digits.digits" when it is a number by the rules of ParseFloat.
std::optional<std::string> NormalizedNumber(std::string_view aText) {
    std::size_t begin = 0;
    std::size_t end = aText.size();
    while (begin < end && IsWhite(aText[begin])) ++begin;
    while (end > begin && IsWhite(aText[end - 1])) --end;

    // One sign and one currency flag serve both ends of the text, so "5-" gives "-5", while "-5-"
    // keeps its last mark and is refused by the digit loop.
    char sign = 0;
    bool currency = false;
    // Takes a sign or a currency symbol at `at`, each at most once in the whole text.
    auto takeMark = [&](char c) {
        if ((c == '+' || c == '-') && !sign) {
            sign = c;
            return true;
        }
        if (c == '$' && !currency) {
            currency = true;
            return true;
        }
        return false;
    };
    while (begin < end && takeMark(aText[begin])) ++begin;
    while (end > begin && takeMark(aText[end - 1])) --end;

    std::string number;
    if (sign == '-') number += '-';
    bool point = false;
    bool digits = false;
    for (std::size_t i = begin; i < end; ++i) {
        // A comma counts as the decimal point, not as a group separator: "1,234" becomes "1.234",
        // and "1,234.5" is refused at its second point. Exponents and inner spaces are refused
        // too.
        const char c = aText[i] == ',' ? '.' : aText[i];
        if (IsDigit(c)) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
        number += c;
    }
    // Refuses text that holds no digit, such as "", "-" or ".".
    if (!digits) return std::nullopt;
    return number;
}

std::vector<float> Components(std::string_view aText, std::size_t aCount) {
    const auto pieces = platform::Split(aText, ' ');
    // An empty result tells the callers that components are missing. Extra pieces are ignored, and
    // a piece that is no number counts as 0 without spoiling the rest.
    if (pieces.size() < aCount) return {};
    std::vector<float> values;
    for (std::size_t i = 0; i < aCount; ++i) values.push_back(KivPlayerPrefs::ParseFloat(pieces[i]));
    return values;
}

} // namespace

float KivPlayerPrefs::ParseFloat(std::string_view aText) {
    const auto number = NormalizedNumber(aText);
    if (!number) return 0.0f;
    return platform::ParseFloat(*number).value_or(0.0f);
}

double KivPlayerPrefs::ParseDouble(std::string_view aText) {
    const auto number = NormalizedNumber(aText);
    if (!number) return 0.0;
    return platform::ParseDouble(*number).value_or(0.0);
}

std::string KivPlayerPrefs::Vec2ToStr(platform::Vector2 aValue) {
    return platform::Format(platform::CurrentCulture(), "{0} {1}", aValue.x, aValue.y);
}

std::string KivPlayerPrefs::Vec3ToStr(platform::Vector3 aValue) {
    return platform::Format(platform::CurrentCulture(), "{0} {1} {2}", aValue.x, aValue.y, aValue.z);
}

std::string KivPlayerPrefs::QuatToStr(platform::Quaternion aValue) {
    return platform::Format(platform::CurrentCulture(), "{0} {1} {2} {3}", aValue.x, aValue.y, aValue.z, aValue.w);
}

platform::Vector2 KivPlayerPrefs::StrToVec2(std::string_view aText) {
    const auto v = Components(aText, 2);
    return v.empty() ? platform::Vector2::zero : platform::Vector2(v[0], v[1]);
}

platform::Vector3 KivPlayerPrefs::StrToVec3(std::string_view aText) {
    const auto v = Components(aText, 3);
    return v.empty() ? platform::Vector3::zero : platform::Vector3(v[0], v[1], v[2]);
}

platform::Quaternion KivPlayerPrefs::StrToQuat(std::string_view aText) {
    const auto v = Components(aText, 4);
    // Too few components give identity, a valid rotation, where four zeros would not be one.
    return v.empty() ? platform::Quaternion::identity : platform::Quaternion(v[0], v[1], v[2], v[3]);
}

} // namespace Kivhold::Prefs
