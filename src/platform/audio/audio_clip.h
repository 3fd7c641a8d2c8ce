#pragma once
// A sound loaded into memory: its samples, its name and its length. Clips do not belong to a
// device; a device uploads a clip the first time a source plays it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/wav.h"

namespace platform {

class AudioClip {
public:
    // Reads a 16-bit PCM WAV file (mono or stereo); the clip is named after the file without its
    // extension. Throws AudioError naming the file and what is wrong with it.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file);

    // Throws std::invalid_argument for a sound without 1 or 2 channels, a positive rate and whole frames.
    AudioClip(std::string name, PcmSound sound);

    const std::string& Name() const { return name_; }
    int Channels() const { return sound_.channels; }
    int SampleRate() const { return sound_.sampleRate; }
    std::size_t FrameCount() const { return sound_.FrameCount(); }
    // Seconds the clip lasts at pitch 1.
    double Length() const { return sound_.LengthSeconds(); }
    const PcmSound& Sound() const { return sound_; }

    // Unique among the clips of this run, so a device can key its uploads by it.
    std::uint64_t Id() const { return id_; }

private:
    std::string name_;
    PcmSound sound_;
    std::uint64_t id_;
};

} // namespace platform
