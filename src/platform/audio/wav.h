#pragma once
// 16-bit PCM WAV files: the only sound format the game ships. Our own reader, so a broken file
// gets an error that says which file and what is wrong instead of a silent sound.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PcmSound {
    int channels = 1;         // 1 (mono) or 2 (stereo)
    int sampleRate = 44100;   // frames per second
    // Interleaved samples: frame i is samples[i * channels .. i * channels + channels - 1].
    std::vector<std::int16_t> samples;

    std::size_t FrameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double LengthSeconds() const { return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0; }
};

// Throws AudioError naming `file` when the bytes are not a usable 16-bit PCM WAV.
PcmSound ParseWav(std::string_view bytes, const std::filesystem::path& file);
// Reads and parses a file; a missing or unreadable file is an AudioError too.
PcmSound ReadWav(const std::filesystem::path& file);

// The bytes of a canonical WAV file (RIFF, "fmt " with format tag 1, "data").
std::string EncodeWav(const PcmSound& sound);
// Writes through a temporary file renamed into place, so a failed write leaves the old file.
void WriteWav(const std::filesystem::path& file, const PcmSound& sound);

} // namespace platform
