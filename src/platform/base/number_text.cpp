/*
 * Turns numbers and booleans into text and back. A finite value being written is expanded to its
 * exact decimal digits, rounded, and only then laid out in plain or exponent form; that order
 * matters because a rounding carry can move the decimal point. Reading a number trims the text,
 * takes off the sign and checks that only digits and one separator remain before std::from_chars
 * computes the value, so its wider grammar is out of reach. Bad text comes back as an empty
 * optional, while a bad decimals count or pattern throws.
 */
#include "platform/base/number_text.h"

#include "platform/base/decimal_digits.h"
#include "platform/base/strings.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <type_traits>
#include <stdexcept>

namespace platform {
namespace {

using detail::DecimalDigits;

const char* NonFiniteText(double value) {
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Appends digits [from, to) of d, with zeros where d has no digit.
void AppendDigitRange(std::string& out, const DecimalDigits& d, int from, int to) {
    // Index 0 is the first significant digit, so a negative index is a zero between the decimal
    // point and that digit. 0.05 has digits "5" and point -1: its two decimals are indexes -1 and
    // 0, giving "05".
    for (int i = from; i < to; ++i)
        out += (i >= 0 && i < static_cast<int>(d.digits.size())) ? d.digits[static_cast<std::size_t>(i)] : '0';
}

// Plain positional notation with exactly `decimals` fraction digits (or all of them when -1).
std::string Positional(const DecimalDigits& d, int decimals, const Culture& culture) {
    // Returning before the sign is looked at keeps "-0.00" from appearing when a small negative
    // value has rounded away.
    if (d.IsZero()) {
        // Built in one go rather than assigned: g++ 12 at -O3 warns (-Wrestrict) on assigning a
        // literal to a fresh string here, a known false positive in the standard library.
        std::string zero(1, '0');
        if (decimals > 0)
            zero += culture.decimalSeparator + std::string(static_cast<std::size_t>(decimals), '0');
        return zero;
    }
    std::string out;
    if (d.negative)
        out += '-';
    // Values below 1 have no whole digits of their own, so a single zero stands before the
    // separator.
    if (d.point <= 0)
        out += '0';
    else
        AppendDigitRange(out, d, 0, d.point);
    // Both ends count from the first significant digit. With -1 the end is the last digit held,
    // which for a whole number such as 1200 (digits "12", point 4) lies before the point, so no
    // separator is written.
    int fractionEnd = decimals >= 0 ? d.point + decimals : static_cast<int>(d.digits.size());
    if (fractionEnd > d.point) {
        out += culture.decimalSeparator;
        AppendDigitRange(out, d, d.point, fractionEnd);
    }
    return out;
}

std::string General(double value, int precision, const Culture& culture) {
    if (!std::isfinite(value))
        return NonFiniteText(value);
    DecimalDigits d = DecimalDigits::Exact(value);
    d.RoundToSignificant(precision);
    if (d.IsZero())
        return "0";
    // The digits read as 0.ddd × 10^point, so scientific notation, with one digit before the
    // separator, has an exponent one lower. It must be taken after rounding: 0.0001f really holds
    // 0.0000999999974..., and only the carry to "1" lifts the exponent from -5 to -4, which keeps
    // it in plain form.
    int exponent = d.point - 1;
    if (exponent > -5 && exponent < precision)
        return Positional(d, -1, culture);
    std::string out = d.negative ? "-" : "";
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += culture.decimalSeparator;
        out.append(d.digits, 1);
    }
    out += exponent < 0 ? "E-" : "E+";
    // The exponent has at least two digits: 1E+07, but 1E+100.
    std::string magnitude = std::to_string(std::abs(exponent));
    if (magnitude.size() < 2)
        out += '0';
    out += magnitude;
    return out;
}

// Splits off an optional sign; true when it was '-'.
bool TakeSign(std::string_view& text) {
    if (text.empty() || (text.front() != '+' && text.front() != '-'))
        return false;
    bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

template <typename Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
    using Magnitude = std::make_unsigned_t<Integer>;
    text = TrimAscii(text);
    bool negative = TakeSign(text);
    // Also turns away empty text, a lone sign and a second sign as in "--5".
    if (!AllDigits(text))
        return std::nullopt;
    Magnitude magnitude{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    constexpr Magnitude max = static_cast<Magnitude>(std::numeric_limits<Integer>::max());
    // The negative range reaches one further: for int, 2147483648 passes only with a minus sign.
    if (magnitude > max + (negative ? 1u : 0u))
        return std::nullopt;
    if (!negative)
        return static_cast<Integer>(magnitude);
    // -magnitude computed in the unsigned type, so the most negative value does not overflow.
    return static_cast<Integer>(static_cast<Magnitude>(Magnitude{} - magnitude));
}

template <typename Float>
std::optional<Float> ParseFloating(std::string_view text) {
    text = TrimAscii(text);
    bool negative = TakeSign(text);
    // The first '.' or ',' is the decimal separator, so "1,234" reads as 1.234. A second one is
    // left in the fraction and fails the digit check, as in "1,234.5".
    std::size_t separator = text.find_first_of(".,");
    std::string_view whole = text.substr(0, separator);
    std::string_view fraction = separator == std::string_view::npos ? std::string_view{} : text.substr(separator + 1);
    bool wholeOk = whole.empty() || AllDigits(whole);
    bool fractionOk = fraction.empty() || AllDigits(fraction);
    if (!wholeOk || !fractionOk || (whole.empty() && fraction.empty()))
        return std::nullopt;
    // from_chars wants '.' whatever the locale, so the text is rebuilt: ",5" becomes "0.5" and
    // "5." becomes "5".
    std::string plain(whole.empty() ? "0" : whole);
    if (!fraction.empty())
        plain.append(".").append(fraction);
    Float value{};
    auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
    // The error code is the same for too large and too small. A nonzero digit in the whole part
    // means the value is at least 1, so it can only be too large.
    if (error == std::errc::result_out_of_range) {
        // Too small to represent reads as zero; too large fails.
        if (whole.find_first_not_of('0') != std::string_view::npos)
            return std::nullopt;
        value = 0;
    } else if (error != std::errc{} || end != plain.data() + plain.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace

// Widening a float to double is exact, and 7 digits hide its binary tail: 0.1f holds
// 0.100000001490... and gives "0.1".
std::string FormatGeneral(float value, const Culture& culture) { return General(value, 7, culture); }

std::string FormatGeneral(double value, const Culture& culture) { return General(value, 15, culture); }

std::string FormatFixed(double value, int decimals, const Culture& culture) {
    if (decimals < 0)
        throw std::invalid_argument("FormatFixed: negative number of decimals " + std::to_string(decimals));
    if (!std::isfinite(value))
        return NonFiniteText(value);
    DecimalDigits d = DecimalDigits::Exact(value);
    // May carry into a new whole digit: 0.996 at two decimals becomes digit "1" with point 1, and
    // Positional pads it to "1.00".
    d.RoundToDecimals(decimals);
    return Positional(d, decimals, culture);
}

std::string FormatCustom(double value, std::string_view pattern, const Culture& culture) {
    // A bare "0." is refused, since a separator needs at least one zero after it.
    bool valid = pattern == "0" || (pattern.size() > 2 && pattern.starts_with("0.") &&
                                    pattern.find_first_not_of('0', 2) == std::string_view::npos);
    if (!valid)
        throw std::invalid_argument("unsupported number format \"" + std::string(pattern) +
                                    "\" (expected \"0\", \"0.0\", \"0.00\", ...)");
    int decimals = pattern == "0" ? 0 : static_cast<int>(pattern.size()) - 2;
    return FormatFixed(value, decimals, culture);
}

int RoundToInt(double value) {
    if (std::isnan(value))
        return 0;
    // nearbyint rounds in the current mode, which the game never changes from to-nearest-even.
    double rounded = std::nearbyint(value);
    // The limits are tested as doubles before the cast, because converting an out-of-range double
    // to int is undefined. Infinities end here too.
    if (rounded <= static_cast<double>(INT_MIN))
        return INT_MIN;
    if (rounded >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(rounded);
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

std::optional<int> ParseInt(std::string_view text) { return ParseInteger<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseFloating<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseFloating<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
    text = TrimAscii(text);
    if (EqualsIgnoreCaseAscii(text, "true"))
        return true;
    if (EqualsIgnoreCaseAscii(text, "false"))
        return false;
    return std::nullopt;
}

} // namespace platform
