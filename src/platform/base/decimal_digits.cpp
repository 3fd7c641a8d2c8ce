#include "platform/base/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform::detail {

DecimalDigits DecimalDigits::Exact(double value) {
    DecimalDigits result;
    if (value == 0.0)
        return result;
    result.negative = std::signbit(value);
    // No double has more than 767 significant decimal digits, so this expansion is exact.
    char buffer[800 + 32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 800);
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
