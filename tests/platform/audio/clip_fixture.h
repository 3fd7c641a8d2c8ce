#pragma once
// Clips of an exact length, made in memory.
#include <cmath>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

namespace audio_test {

// A mono clip at 1000 Hz, so `seconds` is exact to the millisecond.
inline std::shared_ptr<const platform::AudioClip> ClipOfLength(double seconds, std::string name = "test") {
    platform::PcmSound sound;
    sound.sampleRate = 1000;
    sound.samples.assign(static_cast<std::size_t>(std::lround(seconds * 1000)), 0);
    return std::make_shared<const platform::AudioClip>(std::move(name), std::move(sound));
}

} // namespace audio_test
