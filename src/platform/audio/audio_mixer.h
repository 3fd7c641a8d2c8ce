#pragma once
// The audio mixer: one master group that every source plays through, with its volume exposed
// by name ("Volume", in dB) so settings code can set and read it without knowing the mixer.
#include <functional>
#include <optional>
#include <string_view>

namespace platform {

class AudioMixer {
public:
    static constexpr std::string_view kVolume = "Volume";

    // `onMasterGain` hears the master gain (a factor, 1 = full) whenever it changes.
    explicit AudioMixer(std::function<void(float gain)> onMasterGain = {});

    // Sets an exposed parameter. "Volume" is clamped to [-80, +20] dB. Returns false, changing
    // nothing, for a name the mixer does not expose or a value that is not a number.
    bool SetParameter(std::string_view name, float value);
    // The parameter's value as stored, or nothing for a name the mixer does not expose.
    std::optional<float> Parameter(std::string_view name) const;

    // 10^(Volume/20).
    float MasterGain() const;

private:
    float volumeDecibels_ = 0.0f;
    std::function<void(float)> onMasterGain_;
};

} // namespace platform
