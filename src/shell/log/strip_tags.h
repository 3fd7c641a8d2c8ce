#pragma once
// Removes every match of <[^>]*>, as a scan: libstdc++'s regex recurses once per character
// and can overflow the stack on a long message.
#include <string>
#include <string_view>

namespace shell {

std::string StripTags(std::string_view text);

} // namespace shell
