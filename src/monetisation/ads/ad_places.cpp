/*
 * Turns ad events and places into text by using the enum's number as an index into a fixed table.
 * Each table must therefore keep the order of its enum, and a place has one entry for its member
 * name and one for its placement name.
 */
#include "monetisation/ads/ad_places.h"

#include <array>

namespace Corvane {
namespace {

// N comes from the table itself, so the bounds follow its size: with 3 entries, index 2 gives the
// last one, while 3 and -1 give an empty string.
template <std::size_t N>
std::string Entry(const std::array<const char*, N>& aTable, int aIndex) {
    return aIndex >= 0 && aIndex < static_cast<int>(N) ? aTable[static_cast<std::size_t>(aIndex)] : "";
}

constexpr std::array<const char*, 6> kAdIds{"rew_show", "rew_click", "rew_error", "int_show", "int_click", "int_error"};
constexpr std::array<const char*, 3> kInterMembers{"LevelBetween", "LevelFail", "LevelRestart"};
constexpr std::array<const char*, 3> kInterNames{"inter_level_between", "inter_level_fail", "inter_level_restart"};
// A new reward place needs an entry at the same position in both reward tables. Raising the size
// without adding the text would leave a null pointer there, from which no std::string can be
// built.
constexpr std::array<const char*, 5> kRewardMembers{"LobbyReroll", "LobbyEpic", "DebriefingCoins",
                                                    "DebriefingBonusUnlock", "FailSkipLevel"};
constexpr std::array<const char*, 5> kRewardNames{"reward_lobby_reroll", "reward_lobby_epic",
                                                  "reward_debriefing_coins", "reward_debriefing_bonus_unlock",
                                                  "reward_fail_skip_level"};

} // namespace

std::string AdIdName(AdId aId) { return Entry(kAdIds, static_cast<int>(aId)); }
std::string PlaceMemberName(InterPlace aPlace) { return Entry(kInterMembers, static_cast<int>(aPlace)); }
std::string PlaceMemberName(RewardPlace aPlace) { return Entry(kRewardMembers, static_cast<int>(aPlace)); }
std::string InterPlaceTo::String(InterPlace aPlace) { return Entry(kInterNames, static_cast<int>(aPlace)); }
std::string RewardPlaceTo::String(RewardPlace aPlace) { return Entry(kRewardNames, static_cast<int>(aPlace)); }

} // namespace Corvane
