#pragma once
// The game's sound set, as the generator writes it to assets/sounds/<name>.wav.
#include <string>
#include <vector>

#include "platform/audio/wav.h"

namespace soundgen {

struct NamedSound {
    std::string name;
    platform::PcmSound sound;
};

// Every sound the game plays, made afresh (and identically) on each call.
std::vector<NamedSound> GameSounds();

} // namespace soundgen
