#pragma once
// Where in the game an ad is shown, and the statistics events of ads.
#include <array>
#include <string>

#include "framework/utils/kiv_enum.h"

namespace Corvane {

enum class AdId { rew_show = 0, rew_click = 1, rew_error = 2, int_show = 3, int_click = 4, int_error = 5 };

constexpr auto KivEnumMembers(AdId) {
    using M = Kivhold::Utils::KivEnumMember<AdId>;
    return std::array{M{AdId::rew_show, "rew_show"}, M{AdId::rew_click, "rew_click"}, M{AdId::rew_error, "rew_error"},
                      M{AdId::int_show, "int_show"}, M{AdId::int_click, "int_click"}, M{AdId::int_error, "int_error"}};
}

enum class InterPlace { LevelBetween = 0, LevelFail = 1, LevelRestart = 2 };

enum class RewardPlace { LobbyReroll = 0, LobbyEpic = 1, DebriefingCoins = 2, DebriefingBonusUnlock = 3, FailSkipLevel = 4 };

// The event name of an id ("int_show").
std::string AdIdName(AdId aId);
// Member names ("LevelBetween"), as a place passed by value is shown.
std::string PlaceMemberName(InterPlace aPlace);
std::string PlaceMemberName(RewardPlace aPlace);

// The placement names; "" for a value outside the table.
struct InterPlaceTo {
    static std::string String(InterPlace aPlace);
};
struct RewardPlaceTo {
    static std::string String(RewardPlace aPlace);
};

} // namespace Corvane
