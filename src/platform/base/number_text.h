#pragma once
// Numbers and booleans as text, and back.
//
// Writing: the general format (float 7 significant digits, double 15, trailing zeros dropped,
// "1E-05" / "1E+07" exponent form outside 1E-05 < |x| < 10^precision) and fixed decimals
// ("0", "0.0", "0.00"). Both round the value the binary number really holds, half away from zero,
// never use digit grouping, and write no "-0". Invariant culture unless one is given.
//
// Reading is culture-independent: integers are digits only; floats accept '.' or ','.
#include "platform/base/culture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string FormatGeneral(float value, const Culture& culture = Culture::Invariant());
std::string FormatGeneral(double value, const Culture& culture = Culture::Invariant());

// Exactly `decimals` digits after the separator (0 means none and no separator).
std::string FormatFixed(double value, int decimals, const Culture& culture = Culture::Invariant());
// The custom patterns "0", "0.0", "0.00", …; any other pattern throws std::invalid_argument.
std::string FormatCustom(double value, std::string_view pattern, const Culture& culture = Culture::Invariant());

// Half to even (2.5 → 2, 3.5 → 4, -2.5 → -2). Out of range saturates; NaN gives 0.
int RoundToInt(double value);

const char* BoolText(bool value);  // "True" / "False"

// Optional surrounding white space, an optional sign, then digits only. Overflow fails.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

// Optional surrounding white space, an optional sign, digits with at most one decimal separator
// ('.' or ','), at least one digit. No exponent, no grouping, no "inf"/"nan"; overflow fails.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// "true" / "false" in any case, surrounding white space ignored.
std::optional<bool> ParseBool(std::string_view text);

} // namespace platform
