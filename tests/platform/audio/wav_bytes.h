/*
 * Integers and samples become little-endian strings, FmtBody and Samples produce chunk bodies,
 * Chunk adds an id and size, and Riff puts the file header in front. Nothing is validated, so
 * wrong values reach the bytes.
 */
#pragma once
// Builds WAV files chunk by chunk, so a test can get one detail wrong and nothing else.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace audio_test {

// Bits above the low 16 are dropped.
inline std::string U16(std::uint32_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
inline std::string U32(std::uint32_t v) { return U16(v & 0xFFFF) + U16(v >> 16); }

inline std::string Chunk(std::string_view id, std::string_view body) {
    std::string out(id);
    out += U32(static_cast<std::uint32_t>(body.size()));
    out += body;
    // The pad byte is not counted in the size: a 7-byte body states 7 but occupies 8 + 7 + 1 = 16
    // bytes.
    if (body.size() % 2 == 1) out += '\0';
    return out;
}

struct FmtFields {
    std::uint32_t tag = 1;
    std::uint32_t channels = 1;
    std::uint32_t rate = 44100;
    std::uint32_t bits = 16;
    std::uint32_t blockAlign = 0;  // 0: channels * bits / 8
};

inline std::string FmtBody(const FmtFields& f) {
    const std::uint32_t align = f.blockAlign ? f.blockAlign : f.channels * f.bits / 8;
    return U16(f.tag) + U16(f.channels) + U32(f.rate) + U32(f.rate * align) + U16(align) + U16(f.bits);
}

inline std::string Samples(const std::vector<std::int16_t>& samples) {
    std::string out;
    for (std::int16_t s : samples) out += U16(static_cast<std::uint16_t>(s));
    return out;
}

inline std::string Riff(std::string_view chunks, std::string_view type = "WAVE") {
    // The size covers the 4-byte type and the chunks, not the 8 bytes before them.
    return "RIFF" + U32(static_cast<std::uint32_t>(4 + chunks.size())) + std::string(type) + std::string(chunks);
}

inline std::string MonoWav(const std::vector<std::int16_t>& samples, std::uint32_t rate = 44100) {
    return Riff(Chunk("fmt ", FmtBody({.rate = rate})) + Chunk("data", Samples(samples)));
}

} // namespace audio_test
