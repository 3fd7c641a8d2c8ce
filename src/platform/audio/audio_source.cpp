#include "platform/audio/audio_source.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/backend.h"

#include <algorithm>
#include <cmath>

namespace platform {

AudioSource::AudioSource(std::shared_ptr<audio_detail::DeviceCore> core)
    : core_(std::move(core)), voice_(core_->output->CreateVoice()) {}

AudioSource::AudioSource(AudioSource&&) noexcept = default;
AudioSource& AudioSource::operator=(AudioSource&&) noexcept = default;
AudioSource::~AudioSource() = default;

double AudioSource::Now() const { return core_ ? core_->clock : 0.0; }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    voice_->SetGain(volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    timer_.SetRate(Now(), pitch);
    voice_->SetPitch(pitch > 0.0f ? pitch : 0.0f);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    timer_.SetLooping(Now(), loop);
    voice_->SetLooping(loop);
}

void AudioSource::SetSpatial(bool spatial) {
    spatial_ = spatial;
    voice_->SetPlacement(spatial_, position_);
}

void AudioSource::SetPosition(Vector3 position) {
    position_ = position;
    if (spatial_) voice_->SetPlacement(spatial_, position_);
}

void AudioSource::Play() {
    if (!clip_) {
        Stop();
        return;
    }
    timer_.Start(Now(), clip_->Length());
    voice_->Start(clip_);
}

void AudioSource::Stop() {
    timer_.Stop();
    voice_->Halt();
}

bool AudioSource::Playing() const { return timer_.Playing(Now()); }

double AudioSource::Time() const { return timer_.Time(Now()); }

} // namespace platform
