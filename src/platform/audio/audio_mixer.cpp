#include "platform/audio/audio_mixer.h"

#include "platform/audio/decibels.h"

#include <algorithm>
#include <cmath>

namespace platform {

AudioMixer::AudioMixer(std::function<void(float gain)> onMasterGain) : onMasterGain_(std::move(onMasterGain)) {}

bool AudioMixer::SetParameter(std::string_view name, float value) {
    if (name != kVolume || std::isnan(value)) return false;
    volumeDecibels_ = std::clamp(value, kSilentDecibels, kLoudestDecibels);
    if (onMasterGain_) onMasterGain_(MasterGain());
    return true;
}

std::optional<float> AudioMixer::Parameter(std::string_view name) const {
    if (name != kVolume) return std::nullopt;
    return volumeDecibels_;
}

float AudioMixer::MasterGain() const { return DecibelsToGain(volumeDecibels_); }

} // namespace platform
