#pragma once
// Keyboard keys the game can ask about. Names are what input scripts write ("Space", "T",
// "Escape", "Left", "7").
#include <optional>
#include <string_view>

namespace platform {

enum class Key {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Space, Escape, Return, Backspace, Tab,
    Left, Right, Up, Down,
    F3,
    Count
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// Empty text for Unknown and Count.
std::string_view KeyName(Key key);
// Exact, case-sensitive match of KeyName; none for anything else.
std::optional<Key> KeyFromName(std::string_view name);

} // namespace platform
