#pragma once
// What a level asks to see or hear. EffectId and SoundId share members and values but stay
// separate types, so an effect id can't be passed where a sound is meant.
//
// Member 20 is written "Hit\u0421" in data files, its last letter a Cyrillic capital Es; C++ spells
// it with a Latin C (HitC), and data files may use either name.
#include <string_view>

namespace Corvane {

enum class EffectId {
    None = 0, AttackA = 1, AttackB = 2, AttackC = 3, FireA = 4, FireB = 5, FireC = 6, ActionA = 7,
    ActionB = 8, ActionC = 9, LevelUp = 10, Explosion = 11, StateChanged = 12, Kill = 13,
    Healing = 14, Revive = 15, Pickup = 16, Drop = 17, HitA = 18, HitB = 19, HitC = 20, Step = 21,
    Jump = 22, Landing = 23,
};

enum class SoundId {
    None = 0, AttackA = 1, AttackB = 2, AttackC = 3, FireA = 4, FireB = 5, FireC = 6, ActionA = 7,
    ActionB = 8, ActionC = 9, LevelUp = 10, Explosion = 11, StateChanged = 12, Kill = 13,
    Healing = 14, Revive = 15, Pickup = 16, Drop = 17, HitA = 18, HitB = 19, HitC = 20, Step = 21,
    Jump = 22, Landing = 23,
};

// The data-file name of member 20.
inline constexpr std::string_view kHitCyrillicName = "Hit\u0421";

} // namespace Corvane
