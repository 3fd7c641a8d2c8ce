/*
 * Turns the bytes of a WAV file into 16-bit PCM samples, throwing AudioError with the file and
 * byte offset when something does not fit. ReadWav loads the whole file and hands it to ParseWav,
 * which checks the RIFF header, walks the chunks and remembers where the format and the samples
 * lie. Only after the walk does ReadFormat check the format, because the frame size used to check
 * the sample data depends on it. Chunks are views into the loaded bytes, so that buffer must
 * outlive the parse; the returned sound has its own samples.
 */
#include "platform/audio/audio_error.h"
#include "platform/audio/wav.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace platform {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

struct Chunk {
    std::size_t offset = 0;  // of the chunk header, for messages
    std::string_view body;
};

// Little-endian read with no bounds check, so callers must make sure at + 1 is inside bytes. The
// casts to unsigned char stop a byte such as 0xFF from being sign-extended and setting all the
// high bits. Example: bytes 44 AC give 0xAC44, which is 44100.
std::uint16_t U16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

std::uint32_t U32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(U16(bytes, at)) | (static_cast<std::uint32_t>(U16(bytes, at + 2)) << 16);
}

// Chunk ids are four ASCII letters; anything else is shown escaped so the message stays readable.
std::string Printable(std::string_view id) {
    std::string text;
    for (char c : id) {
        if (c >= 0x20 && c < 0x7F) {
            text += c;
        } else {
            static const char* digits = "0123456789abcdef";
            // Unsigned, so that a byte of 0x80 or more gives table indexes from 0 to 15 and not
            // negative ones.
            const auto b = static_cast<unsigned char>(c);
            text += "\\x";
            text += digits[b >> 4];
            text += digits[b & 0xF];
        }
    }
    return "'" + text + "'";
}

// The result brings its own leading space, so an unknown tag adds nothing to the message.
std::string FormatName(std::uint16_t tag) {
    switch (tag) {
        case 2: return " (ADPCM)";
        case 3: return " (IEEE float)";
        case 6: return " (A-law)";
        case 7: return " (mu-law)";
        case 0x55: return " (MP3)";
        default: return "";
    }
}

std::string At(std::size_t offset) { return " at byte " + std::to_string(offset); }

struct Format {
    int channels = 0;
    int sampleRate = 0;
};

Format ReadFormat(const Chunk& fmt, const std::filesystem::path& file) {
    const std::string where = "fmt chunk" + At(fmt.offset);
    const std::string_view b = fmt.body;
    // The reads below reach up to byte 15, so this check must come before them.
    if (b.size() < 16) {
        throw AudioError(file, where + " is " + std::to_string(b.size()) + " bytes long; it needs at least 16");
    }
    std::uint16_t tag = U16(b, 0);
    if (tag == kFormatExtensible) {
        // The real format is the first two bytes of the sub-format GUID.
        if (b.size() < 40) throw AudioError(file, where + ": extensible format without its sub-format");
        tag = U16(b, 24);
    }
    if (tag != kFormatPcm) {
        throw AudioError(file, where + ": format tag " + std::to_string(tag) + FormatName(tag) +
                                   " is not PCM; only 16-bit PCM is supported");
    }
    Format format;
    format.channels = U16(b, 2);
    const std::uint32_t rate = U32(b, 4);
    const int blockAlign = U16(b, 12);
    const int bits = U16(b, 14);
    if (format.channels == 0 || format.channels > 2) {
        throw AudioError(file, where + ": " + std::to_string(format.channels) +
                                   " channels; only mono (1) and stereo (2) are supported");
    }
    if (bits != 16) {
        throw AudioError(file, where + ": " + std::to_string(bits) + "-bit samples; only 16-bit PCM is supported");
    }
    // The upper bound also keeps the cast to int below from overflowing.
    if (rate == 0 || rate > 768000) {
        throw AudioError(file, where + ": sample rate " + std::to_string(rate) + " Hz is not usable");
    }
    // ParseWav works out the frame size from the channel count alone, so a header that disagrees
    // is rejected here: mono must say 2, stereo 4.
    if (blockAlign != format.channels * 2) {
        throw AudioError(file, where + ": block align " + std::to_string(blockAlign) + " does not match " +
                                   std::to_string(format.channels) + " channel(s) of 16 bits");
    }
    format.sampleRate = static_cast<int>(rate);
    return format;
}

} // namespace

PcmSound ParseWav(std::string_view bytes, const std::filesystem::path& file) {
    if (bytes.size() < 12) {
        throw AudioError(file, "truncated header: " + std::to_string(bytes.size()) +
                                   " bytes, a WAV file starts with a 12-byte RIFF header");
    }
    if (bytes.substr(0, 4) != "RIFF") {
        throw AudioError(file, "not a WAV file: starts with " + Printable(bytes.substr(0, 4)) + " instead of 'RIFF'");
    }
    if (bytes.substr(8, 4) != "WAVE") {
        throw AudioError(file, "not a WAV file: RIFF type " + Printable(bytes.substr(8, 4)) + " instead of 'WAVE'");
    }

    // The RIFF size field is often wrong in files from other tools, so the chunks are walked
    // up to the real end of the file instead.
    std::optional<Chunk> fmt;
    std::optional<Chunk> data;
    std::size_t at = 12;
    // After an odd-sized last chunk without its pad byte, at is one past the end, so the test must
    // be < and not !=.
    while (at < bytes.size()) {
        if (bytes.size() - at < 8) {
            throw AudioError(file, "truncated chunk header" + At(at) + ": " + std::to_string(bytes.size() - at) +
                                       " bytes left, a chunk header is 8");
        }
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = U32(bytes, at + 4);
        // Cannot wrap around: the check above guarantees at least 8 bytes from at onwards.
        const std::size_t left = bytes.size() - at - 8;
        if (size > left) {
            throw AudioError(file, Printable(id) + " chunk" + At(at) + " claims " + std::to_string(size) +
                                       " bytes but the file ends after " + std::to_string(left));
        }
        const Chunk chunk{at, bytes.substr(at + 8, size)};
        // The first chunk of each kind wins and later duplicates are ignored. The two may come in
        // either order, and chunks with other ids are skipped.
        if (id == "fmt " && !fmt) fmt = chunk;
        if (id == "data" && !data) data = chunk;
        // Chunks are padded to an even size; a missing pad byte at the very end is harmless.
        at += 8 + static_cast<std::size_t>(size) + (size & 1u);
    }
    if (!fmt) throw AudioError(file, "no 'fmt ' chunk: the file does not say how its samples are stored");
    if (!data) throw AudioError(file, "no 'data' chunk: the file holds no samples");

    // An empty data chunk passes the checks that follow and gives a sound with no samples.
    const Format format = ReadFormat(*fmt, file);
    const std::size_t frameBytes = static_cast<std::size_t>(format.channels) * 2;
    // Stereo frames take 4 bytes, so 10 bytes of data would end in half a frame and are refused.
    if (data->body.size() % frameBytes != 0) {
        throw AudioError(file, "'data' chunk" + At(data->offset) + " holds " + std::to_string(data->body.size()) +
                                   " bytes, not a whole number of " + std::to_string(frameBytes) + "-byte frames");
    }

    PcmSound sound;
    sound.channels = format.channels;
    sound.sampleRate = format.sampleRate;
    sound.samples.resize(data->body.size() / 2);
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        // The cast brings back the sign: bytes FE FF read as 65534 and become -2.
        sound.samples[i] = static_cast<std::int16_t>(U16(data->body, i * 2));
    }
    return sound;
}

PcmSound ReadWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AudioError(file, std::string("cannot open: ") + std::strerror(errno));
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw AudioError(file, "read failed");
    return ParseWav(bytes, file);
}

} // namespace platform
