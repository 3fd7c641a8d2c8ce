#pragma once
// A sound emitter: plays one clip with its own volume, pitch and loop flag, from a position in
// the world. A scene component wraps one and copies its object's position in every frame.
//
// Playing() and Time() follow the device clock (AudioDevice::Update), on a silent device exactly
// as on a real one: a sound plays until its clip's length has passed at its pitch.
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/playback_timer.h"
#include "platform/math/vector3.h"

namespace platform {

class AudioClip;
class AudioDevice;

namespace audio_detail {
struct Channel;
struct DeviceCore;
} // namespace audio_detail

class AudioSource {
public:
    AudioSource(AudioSource&&) noexcept;
    AudioSource& operator=(AudioSource&&) noexcept;
    ~AudioSource();

    // Changing the clip stops the source.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

    // Clamped to [0, 1].
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // A speed factor (1 = as recorded) that also shifts the pitch; kept across plays. Reads back
    // as set; zero, negative and NaN values hold the sound still.
    void SetPitch(float pitch);
    float Pitch() const { return pitch_; }
    void SetLoop(bool loop);
    bool Loop() const { return loop_; }
    // A spatial source is heard from its position; a plain one (the default) sounds the same
    // anywhere and never fades with distance.
    void SetSpatial(bool spatial);
    bool Spatial() const { return spatial_; }
    // How a spatial source fades: full within minDistance, then by the factor (0: not at all),
    // no further past maxDistance. Negative and NaN values are taken as 0; max below min as min.
    void SetRolloff(float factor, float minDistance, float maxDistance);
    float Rolloff() const { return rolloff_; }
    float MinDistance() const { return minDistance_; }
    float MaxDistance() const { return maxDistance_; }

    // The mixer group it plays through, by name; "" is the master. A name the mixer does not
    // have is logged as a warning and the master is used. Returns whether the name was found.
    bool SetOutputGroup(std::string_view group);
    const std::string& OutputGroup() const { return group_; }
    // What is heard of full-scale clip audio: volume x group gain x master gain (the mixer's
    // "Volume"), before any fading with distance.
    float OutputGain() const;
    void SetPosition(Vector3 position);
    Vector3 Position() const { return position_; }

    // Always from the beginning, also when already playing. Without a clip nothing plays.
    void Play();
    void Stop();
    bool Playing() const;
    // Seconds into the clip (wrapped for loops); 0 when not playing.
    double Time() const;

private:
    friend class AudioDevice;
    explicit AudioSource(std::shared_ptr<audio_detail::DeviceCore> core);
    double Now() const;

    void Attach();
    void Detach();

    // The core outlives the channel: members are destroyed in reverse order.
    std::shared_ptr<audio_detail::DeviceCore> core_;
    std::unique_ptr<audio_detail::Channel> channel_;  // registered with the core while it lives
    std::shared_ptr<const AudioClip> clip_;
    PlaybackTimer timer_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool spatial_ = false;
    Vector3 position_;
    float rolloff_ = 1.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    std::string group_;
};

} // namespace platform
