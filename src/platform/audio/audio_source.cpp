/*
 * Plays one clip through a voice of the output, while a timer run on the core's clock answers
 * Playing and Time, so those answers do not depend on the voice. Setters store their value and
 * pass it on to the voice. The core lists channels by raw pointer, so a channel must be detached
 * before it is destroyed.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/backend.h"
#include "platform/log/console.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// NaN needs its own test, as it compares false with 0.
float NonNegative(float value) { return std::isnan(value) || value < 0.0f ? 0.0f : value; }

} // namespace

AudioSource::AudioSource(std::shared_ptr<audio_detail::DeviceCore> core)
    : core_(std::move(core)), channel_(std::make_unique<audio_detail::Channel>()) {
    channel_->voice = core_->output->CreateVoice();
    Attach();
    channel_->voice->SetGain(channel_->VoiceGain(core_->mixer));
    channel_->voice->SetRolloff(rolloff_, minDistance_, maxDistance_);
}

// The channel lives on the heap, so a move keeps its place in the core's list.
AudioSource::AudioSource(AudioSource&&) noexcept = default;

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
    if (this == &other) return *this;
    // The old channel must leave the old core's list before both are replaced, or the list would
    // keep a dangling pointer. The channel moved in is already listed under its address, so it is
    // not attached again.
    Detach();
    core_ = std::move(other.core_);
    channel_ = std::move(other.channel_);
    clip_ = std::move(other.clip_);
    timer_ = other.timer_;
    volume_ = other.volume_;
    pitch_ = other.pitch_;
    loop_ = other.loop_;
    spatial_ = other.spatial_;
    position_ = other.position_;
    rolloff_ = other.rolloff_;
    minDistance_ = other.minDistance_;
    maxDistance_ = other.maxDistance_;
    group_ = std::move(other.group_);
    return *this;
}

AudioSource::~AudioSource() { Detach(); }

void AudioSource::Attach() {
    if (core_ && channel_) core_->channels.push_back(channel_.get());
}

void AudioSource::Detach() {
    // A moved-from source has neither core nor channel, so its destructor does nothing here.
    if (core_ && channel_) std::erase(core_->channels, channel_.get());
}

double AudioSource::Now() const { return core_ ? core_->clock : 0.0; }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Stopping comes first because the timer was started with the old clip's length.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    // VoiceGain works from the channel and the mixer, so the channel's copy must be updated before
    // the call.
    channel_->volume = volume_;
    channel_->voice->SetGain(channel_->VoiceGain(core_->mixer));
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    timer_.SetRate(Now(), pitch);
    // The voice gets 0 for a negative or NaN pitch, while the timer receives the value as passed.
    channel_->voice->SetPitch(pitch > 0.0f ? pitch : 0.0f);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    timer_.SetLooping(Now(), loop);
    channel_->voice->SetLooping(loop);
}

void AudioSource::SetSpatial(bool spatial) {
    spatial_ = spatial;
    channel_->voice->SetPlacement(spatial_, position_);
}

void AudioSource::SetPosition(Vector3 position) {
    position_ = position;
    // A position set while not spatial is only remembered; SetSpatial sends it when it is turned
    // on.
    if (spatial_) channel_->voice->SetPlacement(spatial_, position_);
}

void AudioSource::SetRolloff(float factor, float minDistance, float maxDistance) {
    rolloff_ = NonNegative(factor);
    minDistance_ = NonNegative(minDistance);
    // The maximum is raised to the minimum if it is smaller: 10 and 5 become 10 and 10.
    maxDistance_ = std::max(NonNegative(maxDistance), minDistance_);
    channel_->voice->SetRolloff(rolloff_, minDistance_, maxDistance_);
}

bool AudioSource::SetOutputGroup(std::string_view group) {
    const std::optional<std::size_t> found = core_->mixer.FindGroup(group);
    if (!found) console::Warning("Audio: no mixer group '" + std::string(group) + "'; the sound plays through the master");
    // An unknown name still changes the routing: the stored name is cleared and the channel goes
    // to the master, and false is returned.
    group_ = found ? std::string(group) : std::string();
    channel_->group = found.value_or(AudioMixer::kMasterGroup);
    channel_->voice->SetGain(channel_->VoiceGain(core_->mixer));
    return found.has_value();
}

// The voice itself is given only the first factor. With a voice gain of 0.5 and a master gain of
// 0.1 this returns 0.05.
float AudioSource::OutputGain() const { return channel_->VoiceGain(core_->mixer) * core_->mixer.MasterGain(); }

void AudioSource::Play() {
    if (!clip_) {
        Stop();
        return;
    }
    // Timer and voice start together, so reported time begins with the sound; without a clip, Play
    // acts as Stop.
    timer_.Start(Now(), clip_->Length());
    channel_->voice->Start(clip_);
}

void AudioSource::Stop() {
    timer_.Stop();
    channel_->voice->Halt();
}

bool AudioSource::Playing() const { return timer_.Playing(Now()); }

double AudioSource::Time() const { return timer_.Time(Now()); }

} // namespace platform
