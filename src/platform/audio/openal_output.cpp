// The real sound output, on OpenAL Soft. Our world is left-handed (+Z forward) and OpenAL's is
// right-handed (-Z forward), so every position and direction crosses over with z negated.
#include "platform/audio/audio_clip.h"
#include "platform/audio/backend.h"
#include "platform/audio/quiet_library.h"
#include "platform/log/console.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <unordered_map>

namespace platform::audio_detail {
namespace {

constexpr float kMaxDistance = 500.0f;  // beyond this a spatial sound fades no further

void WarnOnce(bool& warned, std::string_view message) {
    if (warned) return;
    warned = true;
    console::Warning(message);
}

class OpenAlOutput;

class OpenAlVoice final : public Voice {
public:
    explicit OpenAlVoice(OpenAlOutput& output) : output_(output) {}
    ~OpenAlVoice() override;

    void Start(const std::shared_ptr<const AudioClip>& clip) override;
    void Halt() override;
    void SetGain(float gain) override { gain_ = gain; Apply(); }
    void SetPitch(float pitch) override { pitch_ = pitch > 0.0f ? pitch : 0.0f; Apply(); }
    void SetLooping(bool loop) override { loop_ = loop; Apply(); }
    void SetPlacement(bool spatial, Vector3 position) override {
        spatial_ = spatial;
        position_ = position;
        Apply();
    }
    void SetRolloff(float factor, float minDistance, float maxDistance) override {
        rolloff_ = factor;
        minDistance_ = minDistance;
        maxDistance_ = maxDistance;
        Apply();
    }

private:
    void Apply();

    OpenAlOutput& output_;
    ALuint source_ = 0;  // made on first start: outputs have a limited number of them
    float gain_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool spatial_ = false;
    Vector3 position_;
    float rolloff_ = 1.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = kMaxDistance;
};

class OpenAlOutput final : public Output {
public:
    OpenAlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        Use();
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    }
    ~OpenAlOutput() override {
        Use();
        for (auto& [id, upload] : uploads_) alDeleteBuffers(1, &upload.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    bool Silent() const override { return false; }
    std::string Name() const override {
        const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
        return name ? name : "OpenAL";
    }
    std::unique_ptr<Voice> CreateVoice() override { return std::make_unique<OpenAlVoice>(*this); }
    void SetMasterGain(float gain) override {
        Use();
        alListenerf(AL_GAIN, gain);
    }
    void SetListener(Vector3 position, Vector3 forward, Vector3 up) override {
        Use();
        alListener3f(AL_POSITION, position.x, position.y, -position.z);
        const ALfloat orientation[6] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
        alListenerfv(AL_ORIENTATION, orientation);
    }

    // Several devices may be open at once (tests do that), so each call makes its own context current.
    void Use() {
        if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
    }

    // The clip's samples on the output, uploaded once; 0 when the output refused them.
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
        DropUnusedBuffers();
        auto found = uploads_.find(clip->Id());
        if (found != uploads_.end()) return found->second.buffer;
        ALuint buffer = 0;
        alGetError();
        alGenBuffers(1, &buffer);
        const PcmSound& sound = clip->Sound();
        alBufferData(buffer, sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sound.samples.data(),
                     static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t)), sound.sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            if (buffer != 0) alDeleteBuffers(1, &buffer);
            WarnOnce(warnedUpload_, "Audio: the sound output refused clip '" + clip->Name() + "'; it plays silent");
            return 0;
        }
        uploads_.emplace(clip->Id(), Upload{clip, buffer});
        return buffer;
    }

    ALuint NewSource() {
        ALuint source = 0;
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            WarnOnce(warnedSources_, "Audio: the sound output has no free voices; further sounds play silent");
            return 0;
        }
        alSourcef(source, AL_MAX_DISTANCE, kMaxDistance);
        return source;
    }

private:
    struct Upload {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };

    // A clip that is gone is held by no source (sources own their clips, and a source's voice
    // lets go of its buffer before the source does), so its buffer is attached nowhere.
    void DropUnusedBuffers() {
        for (auto it = uploads_.begin(); it != uploads_.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.buffer);
                it = uploads_.erase(it);
            } else {
                ++it;
            }
        }
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::unordered_map<std::uint64_t, Upload> uploads_;
    bool warnedUpload_ = false;
    bool warnedSources_ = false;
};

OpenAlVoice::~OpenAlVoice() {
    if (source_ == 0) return;
    output_.Use();
    alSourceStop(source_);
    alDeleteSources(1, &source_);
}

void OpenAlVoice::Start(const std::shared_ptr<const AudioClip>& clip) {
    output_.Use();
    if (source_ == 0) source_ = output_.NewSource();
    if (source_ == 0) return;
    alSourceStop(source_);
    const ALuint buffer = clip ? output_.BufferFor(clip) : 0;
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    Apply();
    if (buffer != 0) alSourcePlay(source_);
}

void OpenAlVoice::Halt() {
    if (source_ == 0) return;
    output_.Use();
    alSourceStop(source_);
    // Let go of the buffer so the clip's upload can be dropped once the clip is gone.
    alSourcei(source_, AL_BUFFER, 0);
}

void OpenAlVoice::Apply() {
    if (source_ == 0) return;
    output_.Use();
    alSourcef(source_, AL_GAIN, gain_);
    alSourcef(source_, AL_PITCH, pitch_);
    alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
    alSourcei(source_, AL_SOURCE_RELATIVE, spatial_ ? AL_FALSE : AL_TRUE);
    if (spatial_) {
        alSource3f(source_, AL_POSITION, position_.x, position_.y, -position_.z);
        alSourcef(source_, AL_ROLLOFF_FACTOR, rolloff_);
        alSourcef(source_, AL_REFERENCE_DISTANCE, minDistance_);
        alSourcef(source_, AL_MAX_DISTANCE, maxDistance_);
    } else {
        // A plain sound never fades, wherever it and the listener are.
        alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
    }
}

} // namespace

std::unique_ptr<Output> OpenOpenAlOutput(const std::string& name, std::string& failure) {
    QuietSoundLibraries();
    ALCdevice* device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
    if (!device) {
        failure = name.empty() ? "no default sound output" : "no sound output named '" + name + "'";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        failure = "the sound output would not start";
        return nullptr;
    }
    return std::make_unique<OpenAlOutput>(device, context);
}

} // namespace platform::audio_detail
