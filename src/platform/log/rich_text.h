#pragma once
// Rich-text tags in log messages: <b>, <i>, <color=#rrggbb>, <color=#rrggbbaa>, <size=n> and their
// closing tags. On a terminal they become ANSI styles (bold, italic, 24-bit colour; size and alpha
// have no terminal form); otherwise they are removed. A closing tag restores the style that was
// in force before its opening tag. Anything else in angle brackets is ordinary text.
#include <string>
#include <string_view>

namespace platform::console {

std::string RenderRichText(std::string_view text, bool terminal);

} // namespace platform::console
