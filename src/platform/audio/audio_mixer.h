#pragma once
// The audio mixer: a master group and the output groups under it (music, effects, ...). Every
// source plays through one group, the master by default. The master's volume is exposed by
// name ("Volume", in dB: 0 full, -80 silent) so settings code can set and read it without
// knowing the mixer, and it applies to every group.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AudioMixer {
public:
    static constexpr std::string_view kVolume = "Volume";
    static constexpr std::string_view kMaster = "Master";
    static constexpr std::size_t kMasterGroup = 0;

    // `onChange` hears the master gain (a factor, 1 = full) whenever any volume changes.
    explicit AudioMixer(std::function<void(float masterGain)> onChange = {});

    // Sets an exposed parameter. "Volume" is clamped to [-80, +20] dB. Returns false, changing
    // nothing, for a name the mixer does not expose or a value that is not a number.
    bool SetParameter(std::string_view name, float value);
    // The parameter's value as stored, or nothing for a name the mixer does not expose.
    std::optional<float> Parameter(std::string_view name) const;

    // 10^(Volume/20).
    float MasterGain() const;

    // A new output group under the master; false for an empty name or one already there.
    bool AddGroup(std::string name);
    // The group's index ("" and "Master" are the master), or nothing when there is none.
    std::optional<std::size_t> FindGroup(std::string_view name) const;
    // A group's own volume in dB, clamped like "Volume"; false for an unknown group or NaN.
    bool SetGroupVolume(std::string_view name, float decibels);
    std::optional<float> GroupVolume(std::string_view name) const;
    // The group's own gain, without the master's (which the output applies to everything).
    float GroupGain(std::size_t group) const;

private:
    struct Group {
        std::string name;
        float decibels = 0.0f;
    };
    void Changed();

    std::vector<Group> groups_{{std::string(kMaster), 0.0f}};
    std::function<void(float)> onChange_;
};

} // namespace platform
