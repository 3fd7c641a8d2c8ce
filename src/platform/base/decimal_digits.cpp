#include "platform/base/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace platform::detail {

namespace {

// How many significant digits the exact expansion of |value| can have. With value = m × 2^e
// (m odd) it is the length of m × 5^-e for e < 0, and of the integer itself for e >= 0.
int ExactDigitBound(double magnitude) {
    int exponent = 0;
    double fraction = std::frexp(magnitude, &exponent);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    while ((mantissa & 1u) == 0) {
        mantissa >>= 1;
        ++exponent;
    }
    if (exponent >= 0)
        return static_cast<int>(std::floor(std::log10(magnitude))) + 2;
    int mantissaDigits = static_cast<int>(std::to_string(mantissa).size());
    return mantissaDigits + static_cast<int>(std::ceil(-exponent * 0.69897000433601886)) + 2;  // log10(5)
}

} // namespace

DecimalDigits DecimalDigits::Exact(double value) {
    DecimalDigits result;
    if (value == 0.0)
        return result;
    result.negative = std::signbit(value);
    double magnitude = std::fabs(value);
    // Enough digits that to_chars has nothing left to round, so every digit is exact.
    // No double needs more than 767.
    char buffer[800 + 32];
    int precision = std::min(ExactDigitBound(magnitude), 800);
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision);
    (void)error;  // the buffer is large enough for every finite double
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    std::size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    for (char c : mantissa)
        if (c != '.')
            result.digits += c;
    result.digits.erase(result.digits.find_last_not_of('0') + 1);
    result.point = exponent + 1;
    return result;
}

void DecimalDigits::RoundToSignificant(int count) { RoundToLength(count); }

void DecimalDigits::RoundToDecimals(int decimals) { RoundToLength(point + decimals); }

void DecimalDigits::RoundToLength(int length) {
    if (length >= static_cast<int>(digits.size()))
        return;
    if (length < 0) {
        digits.clear();
        return;
    }
    // Half away from zero: only the first dropped digit decides.
    bool up = digits[static_cast<std::size_t>(length)] >= '5';
    digits.resize(static_cast<std::size_t>(length));
    if (up) {
        int i = length - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
            digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            digits.insert(digits.begin(), '1');
            ++point;
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
}

} // namespace platform::detail
