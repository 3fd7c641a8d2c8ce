/*
 * Stores volumes in decibels and turns them into gains when asked. The master is entry 0 from
 * construction on, so it is indexed without a check. A change to any volume calls onChange_ with
 * the master gain, which does not tell which group changed.
 */
#include "platform/audio/audio_mixer.h"

#include "platform/audio/decibels.h"

#include <algorithm>
#include <cmath>

namespace platform {

AudioMixer::AudioMixer(std::function<void(float masterGain)> onChange) : onChange_(std::move(onChange)) {}

void AudioMixer::Changed() {
    if (onChange_) onChange_(MasterGain());
}

bool AudioMixer::SetParameter(std::string_view name, float value) {
    // NaN is refused here because clamp would let it through.
    if (name != kVolume || std::isnan(value)) return false;
    groups_[kMasterGroup].decibels = std::clamp(value, kSilentDecibels, kLoudestDecibels);
    Changed();
    return true;
}

std::optional<float> AudioMixer::Parameter(std::string_view name) const {
    if (name != kVolume) return std::nullopt;
    return groups_[kMasterGroup].decibels;
}

float AudioMixer::MasterGain() const { return DecibelsToGain(groups_[kMasterGroup].decibels); }

bool AudioMixer::AddGroup(std::string name) {
    if (name.empty() || FindGroup(name)) return false;
    // Groups are only ever appended, so an index handed out by FindGroup keeps naming the same
    // group.
    groups_.push_back({std::move(name), 0.0f});
    return true;
}

std::optional<std::size_t> AudioMixer::FindGroup(std::string_view name) const {
    // The empty name is the master's second name, which also keeps AddGroup from creating a group
    // called "Master".
    if (name.empty()) return kMasterGroup;
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return i;
    return std::nullopt;
}

bool AudioMixer::SetGroupVolume(std::string_view name, float decibels) {
    const std::optional<std::size_t> group = FindGroup(name);
    if (!group || std::isnan(decibels)) return false;
    groups_[*group].decibels = std::clamp(decibels, kSilentDecibels, kLoudestDecibels);
    Changed();
    return true;
}

std::optional<float> AudioMixer::GroupVolume(std::string_view name) const {
    const std::optional<std::size_t> group = FindGroup(name);
    if (!group) return std::nullopt;
    return groups_[*group].decibels;
}

float AudioMixer::GroupGain(std::size_t group) const {
    // The master reports 1 because its gain is applied separately; at -20 dB, counting it twice
    // would turn 0.1 into 0.01. An index out of range also gives 1.
    if (group == kMasterGroup || group >= groups_.size()) return 1.0f;
    return DecibelsToGain(groups_[group].decibels);
}

} // namespace platform
