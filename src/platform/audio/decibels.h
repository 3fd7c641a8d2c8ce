#pragma once
// Volume in decibels as the mixer exposes it: 0 dB is full volume, -80 dB counts as silent.
#include <cmath>

namespace platform {

inline constexpr float kSilentDecibels = -80.0f;
inline constexpr float kLoudestDecibels = 20.0f;

// 10^(dB/20): 0 dB -> 1, -20 dB -> 0.1, -80 dB -> 1e-4.
inline float DecibelsToGain(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

// The inverse; gains at or below the silent level (and zero) read as -80 dB.
inline float GainToDecibels(float gain) {
    if (!(gain > DecibelsToGain(kSilentDecibels))) return kSilentDecibels;
    return 20.0f * std::log10(gain);
}

} // namespace platform
