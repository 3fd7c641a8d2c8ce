#pragma once
// Internal to the number formats: the exact decimal expansion of a binary floating-point value,
// and rounding it half away from zero. Working on the exact digits means a value rounds the way
// the number it really holds says (1.005 is stored as 1.00499999999999989... and gives "1.00").
#include <string>

namespace platform::detail {

struct DecimalDigits {
    bool negative = false;
    std::string digits;  // significant digits without leading or trailing zeros; empty for zero
    int point = 0;       // value = 0.<digits> × 10^point

    static DecimalDigits Exact(double value);  // value must be finite

    bool IsZero() const { return digits.empty(); }
    // Keeps `count` significant digits.
    void RoundToSignificant(int count);
    // Keeps `decimals` digits after the decimal point.
    void RoundToDecimals(int decimals);

private:
    void RoundToLength(int length);
};

} // namespace platform::detail
