#pragma once
// Scene names the game knows by heart; only Levels is read.
#include <string_view>

namespace Corvane::SceneNames {

inline constexpr std::string_view Menu = "Menu";
inline constexpr std::string_view Rooms = "Rooms";
inline constexpr std::string_view Selector = "Selector";
inline constexpr std::string_view Levels = "Levels";
inline constexpr std::string_view Shop = "Shop";
inline constexpr std::string_view Achievements = "Achievements";
inline constexpr std::string_view Characters = "Characters";

} // namespace Corvane::SceneNames
