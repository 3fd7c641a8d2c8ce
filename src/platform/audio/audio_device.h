#pragma once
// The sound output the game plays through: the system's default output (OpenAL Soft), or a
// silent stand-in when there is none, when running headless, or when asked. Both keep the same
// timing, so the game behaves the same with and without sound.
//
// The game advances the audio clock itself with the frame time (Update); nothing here reads a
// wall clock, so headless runs are repeatable.
#include <memory>
#include <string>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"

namespace platform {

namespace audio_detail {
struct DeviceCore;
}

struct AudioDeviceOptions {
    bool silent = false;      // never touch a sound output (headless runs, tests)
    std::string output = {};  // an output by name; empty means the system default
};

class AudioDevice {
public:
    // Never fails: without a usable output the device is silent, and that is logged once as a warning.
    static std::unique_ptr<AudioDevice> Open(const AudioDeviceOptions& options = {});

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool Silent() const;
    // "silent" or the output's own name.
    std::string OutputName() const;

    // Sources may outlive the device; they then stay silent but keep their timing.
    AudioSource CreateSource();
    AudioListener& Listener() { return listener_; }
    // Shared with the sources, which play through its groups.
    AudioMixer& Mixer();

    // Advances every source by `seconds` of audio time (the unscaled frame time, so sounds go
    // on while the game is paused). Negative and NaN steps are ignored.
    void Update(double seconds);
    // Seconds of audio time since the device opened.
    double Clock() const;

private:
    explicit AudioDevice(std::shared_ptr<audio_detail::DeviceCore> core);

    std::shared_ptr<audio_detail::DeviceCore> core_;
    AudioListener listener_;
};

} // namespace platform
