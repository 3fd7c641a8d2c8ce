/*
 * Translates between keys and their script names, both ways through one table indexed by the key's
 * enum value.
 */
#include "platform/input/key.h"

#include <array>

namespace platform {
namespace {

// Must follow the order of Key entry by entry. Too many names fail to compile, but too few leave
// empty ones at the end.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Space", "Escape", "Return", "Backspace", "Tab",
    "Left", "Right", "Up", "Down",
    "F3",
};

} // namespace

std::string_view KeyName(Key key) {
    const int index = static_cast<int>(key);
    if (index <= 0 || index >= kKeyCount) return {};
    return kNames[index];
}

std::optional<Key> KeyFromName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    for (int i = 1; i < kKeyCount; ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

} // namespace platform
