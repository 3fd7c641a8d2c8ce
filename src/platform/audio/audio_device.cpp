/*
 * Builds the core that the device and its sources share: an output, a mixer and a clock. Sources
 * hold it by shared_ptr, so it lasts until the last holder is gone, and its time moves only
 * through Update.
 */
#include "platform/audio/audio_device.h"

#include "platform/audio/backend.h"
#include "platform/log/console.h"

namespace platform {

std::unique_ptr<AudioDevice> AudioDevice::Open(const AudioDeviceOptions& options) {
    auto core = std::make_shared<audio_detail::DeviceCore>();
    if (!options.silent) {
        std::string failure;
        core->output = audio_detail::OpenOpenAlOutput(options.output, failure);
        if (!core->output) console::Warning("Audio: " + failure + "; the game runs without sound");
    }
    if (!core->output) core->output = audio_detail::MakeSilentOutput();
    // The mixer lives inside the core, so its callback takes a raw pointer; a shared_ptr here
    // would make the core own itself and never be freed.
    core->mixer = AudioMixer([raw = core.get()](float masterGain) { raw->ApplyMixer(masterGain); });
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(core)));
}

// core_ is declared before listener_, so it is ready when the callback takes the output from it.
AudioDevice::AudioDevice(std::shared_ptr<audio_detail::DeviceCore> core)
    : core_(std::move(core)),
      listener_([output = core_->output.get()](Vector3 position, Vector3 forward, Vector3 up) {
          output->SetListener(position, forward, up);
      }) {}

AudioDevice::~AudioDevice() = default;

bool AudioDevice::Silent() const { return core_->output->Silent(); }

std::string AudioDevice::OutputName() const { return core_->output->Name(); }

AudioSource AudioDevice::CreateSource() { return AudioSource(core_); }

AudioMixer& AudioDevice::Mixer() { return core_->mixer; }

void AudioDevice::Update(double seconds) {
    // The comparison is also false for NaN, which would otherwise spoil the clock for good.
    if (seconds > 0.0) core_->clock += seconds;
}

double AudioDevice::Clock() const { return core_->clock; }

} // namespace platform
