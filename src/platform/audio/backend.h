#pragma once
// Inside the audio module: what a sound output has to do. The OpenAL output and the silent one
// implement it; nothing here is seen by game code.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_mixer.h"

#include "platform/math/vector3.h"

namespace platform {

class AudioClip;

namespace audio_detail {

// One source's sound on the output. Timing is not its business (see playback_timer.h).
class Voice {
public:
    virtual ~Voice() = default;
    virtual void Start(const std::shared_ptr<const AudioClip>& clip) = 0;  // from the beginning
    virtual void Halt() = 0;
    virtual void SetGain(float gain) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetLooping(bool loop) = 0;
    // A non-spatial voice sounds the same wherever it is.
    virtual void SetPlacement(bool spatial, Vector3 position) = 0;
    // How a spatial voice fades with distance: full within minDistance, then by the rolloff
    // factor, no further past maxDistance. A factor of 0 does not fade at all.
    virtual void SetRolloff(float factor, float minDistance, float maxDistance) = 0;
};

class Output {
public:
    virtual ~Output() = default;
    virtual bool Silent() const = 0;
    virtual std::string Name() const = 0;
    virtual std::unique_ptr<Voice> CreateVoice() = 0;
    virtual void SetMasterGain(float gain) = 0;
    virtual void SetListener(Vector3 position, Vector3 forward, Vector3 up) = 0;
};

std::unique_ptr<Output> MakeSilentOutput();
// Null with `failure` set when the output cannot be opened. An empty name is the system default.
std::unique_ptr<Output> OpenOpenAlOutput(const std::string& name, std::string& failure);

// One source's way out: its voice and what sets the voice's gain, so a mixer change can
// reach every source that plays.
struct Channel {
    std::unique_ptr<Voice> voice;
    float volume = 1.0f;
    std::size_t group = AudioMixer::kMasterGroup;

    // The source's volume times its group's (the master's is the output's own gain).
    float VoiceGain(const AudioMixer& mixer) const { return volume * mixer.GroupGain(group); }
};

// What sources share with their device; sources keep it alive, so destroying the device
// before its sources is safe.
struct DeviceCore {
    double clock = 0.0;  // seconds of audio time, advanced only by AudioDevice::Update
    std::unique_ptr<Output> output;
    AudioMixer mixer;
    std::vector<Channel*> channels;  // of the live sources, in no order

    // Gives the output the master gain and every voice its group's gain.
    void ApplyMixer(float masterGain) {
        output->SetMasterGain(masterGain);
        for (Channel* channel : channels) channel->voice->SetGain(channel->VoiceGain(mixer));
    }
};

} // namespace audio_detail
} // namespace platform
