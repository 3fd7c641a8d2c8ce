#pragma once
// Text helpers. Strings are UTF-8; these only ever look at ASCII bytes, so multi-byte characters
// pass through untouched and nothing depends on the device's culture.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);

// Without leading and trailing spaces, tabs and line breaks.
std::string_view TrimAscii(std::string_view text);

// Every piece between separators, empty ones included: "a,,b" → {"a", "", "b"}, "" → {""}.
std::vector<std::string> Split(std::string_view text, char separator);
// Same with a separator of several characters; an empty separator throws std::invalid_argument.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

} // namespace platform
