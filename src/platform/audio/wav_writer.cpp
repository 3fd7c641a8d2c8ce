/*
 * Builds a complete WAV file in memory, a 44-byte header followed by little-endian 16-bit samples,
 * and hands it to WriteFileAtomically. EncodeWav checks the sound before it writes any byte, so a
 * malformed one throws and WriteWav never gets as far as the file.
 */
#include "platform/audio/wav.h"

#include "platform/storage/safe_file.h"

#include <stdexcept>

namespace platform {
namespace {

void PutU16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void PutU32(std::string& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

} // namespace

std::string EncodeWav(const PcmSound& sound) {
    // The channel test comes first, so the remainder below never divides by zero.
    if (sound.channels < 1 || sound.channels > 2 || sound.sampleRate <= 0 ||
        sound.samples.size() % static_cast<std::size_t>(sound.channels) != 0) {
        throw std::invalid_argument("EncodeWav: needs 1 or 2 channels, a positive rate and whole frames");
    }
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    const auto channels = static_cast<std::uint32_t>(sound.channels);
    const auto rate = static_cast<std::uint32_t>(sound.sampleRate);

    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts what follows this field: 4 for "WAVE", 24 for the fmt chunk and 8 for the data
    // header. Two stereo frames are 8 data bytes, so it holds 44.
    PutU32(out, 36 + dataBytes);
    out += "WAVE";
    out += "fmt ";
    PutU32(out, 16);
    PutU16(out, 1);                 // PCM
    PutU16(out, channels);
    PutU32(out, rate);
    PutU32(out, rate * channels * 2);  // bytes per second
    PutU16(out, channels * 2);         // block align
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataBytes);
    for (std::int16_t sample : sound.samples) PutU16(out, static_cast<std::uint16_t>(sample));
    return out;
}

void WriteWav(const std::filesystem::path& file, const PcmSound& sound) {
    WriteFileAtomically(file, EncodeWav(sound));
}

} // namespace platform
