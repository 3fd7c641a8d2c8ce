#pragma once
// UTF-8 checks for the readers: trees hold valid UTF-8 only.
#include <string>
#include <string_view>

namespace Kivhold::Json::Utf8 {

bool IsValid(std::string_view aText);
// Each broken sequence (stray byte, overlong form, surrogate, past U+10FFFF, cut off) becomes
// U+FFFD.
std::string Repair(std::string_view aText);
// A code point as UTF-8; a lone surrogate or a value past U+10FFFF as U+FFFD.
void Append(std::string& aOut, unsigned aCode);

} // namespace Kivhold::Json::Utf8
