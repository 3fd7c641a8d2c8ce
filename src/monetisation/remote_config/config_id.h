#pragma once
// The remote values the game reads; a member's name is its item's name in RemoteConfig.
#include <array>

#include "framework/utils/kiv_enum.h"

namespace Corvane {

enum class ConfigId {
    InterDebrief = 0,  // "before": the interstitial comes before the win panel
    InterSetup = 1,    // "a/b": a > 0 turns the delay between interstitials on, b is the delay in seconds
    InterFromLvl = 2,  // the first displayed level number that may show an interstitial
};

constexpr auto KivEnumMembers(ConfigId) {
    using Member = Kivhold::Utils::KivEnumMember<ConfigId>;
    return std::array{Member{ConfigId::InterDebrief, "InterDebrief"}, Member{ConfigId::InterSetup, "InterSetup"},
                      Member{ConfigId::InterFromLvl, "InterFromLvl"}};
}

} // namespace Corvane
