#pragma once
// Random identifiers in the usual text form: 8-4-4-4-12 lowercase hex digits.
#include <string>
#include <string_view>

namespace platform {

// A version 4 (random) UUID.
std::string NewRandomUuid();

// True for the 8-4-4-4-12 hex form in either case.
bool IsUuidText(std::string_view text);

} // namespace platform
