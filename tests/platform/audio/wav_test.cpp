/*
 * WAV reading is held to two promises: valid input comes back sample for sample, and broken input
 * throws an AudioError that names the file and the problem. Most parser tests build bytes in
 * memory with the chunk helpers or EncodeWav and hand them to ParseWav with a made-up file name
 * for the messages. ReadWav and AudioClip::Load run against files in a temporary folder, where the
 * loaded clip is compared with the sound that was written.
 */
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_error.h"
#include "platform/audio/wav.h"

#include "platform/audio/wav_bytes.h"
#include "platform/storage/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace audio_test;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(WavReading, EncodedSoundReadsBackUnchanged) {
    for (int channels : {1, 2}) {
        PcmSound sound;
        sound.channels = channels;
        sound.sampleRate = 22050;
        // Both ends of the 16-bit range are included, where a sign or overflow mistake would show.
        // The eight samples form four whole stereo frames.
        sound.samples = {0, 1, -1, 32767, -32768, 1234, -4321, 7};
        if (channels == 1) sound.samples.push_back(-7);  // an odd count is fine for mono

        const PcmSound back = ParseWav(EncodeWav(sound), "round.wav");
        EXPECT_EQ(back.channels, channels);
        EXPECT_EQ(back.sampleRate, 22050);
        EXPECT_EQ(back.samples, sound.samples);
    }
}

TEST(WavReading, SkipsChunksItDoesNotUseAndAcceptsAnyOrder) {
    const std::string fmt = Chunk("fmt ", FmtBody({.channels = 2}));
    const std::string data = Chunk("data", Samples({10, -10, 20, -20}));
    // An odd-sized chunk is followed by a pad byte, which must not be read as the next header.
    const std::string list = Chunk("LIST", "INFOodd");
    // The data chunk comes before the format, so the parser cannot judge the samples on reaching
    // them; it has to remember where they are until the format is known.
    const std::string bytes = Riff(list + data + fmt);

    const PcmSound sound = ParseWav(bytes, "tagged.wav");
    EXPECT_EQ(sound.channels, 2);
    EXPECT_EQ(sound.FrameCount(), 2u);
    EXPECT_EQ(sound.samples, (std::vector<std::int16_t>{10, -10, 20, -20}));
}

TEST(WavReading, AcceptsExtensibleFormatHoldingPcm) {
    // Tag 0xFFFE says that the real format tag sits in the first two bytes of the sub-format GUID.
    std::string body = FmtBody({.tag = 0xFFFE});
    // The extra size of 22 is what follows it: 2 bytes of valid bits, 4 of channel mask and 16 of
    // GUID.
    body += U16(22) + U16(16) + U32(0x4);  // extra size, valid bits, channel mask
    body += U16(1) + std::string(14, '\x01');  // sub-format GUID starting with PCM's tag
    const PcmSound sound = ParseWav(Riff(Chunk("fmt ", body) + Chunk("data", Samples({5, 6}))), "ext.wav");
    EXPECT_EQ(sound.samples, (std::vector<std::int16_t>{5, 6}));
}

// One malformed input with a label for the trace and a part of the error text it must produce. The
// bytes are a std::string because they contain zeros, which would cut a C string short.
struct BrokenWav {
    const char* what;
    std::string bytes;
    const char* message;
};

std::vector<BrokenWav> BrokenWavs() {
    // The offsets in the expected messages follow from these two chunks. The RIFF header takes 12
    // bytes, so fmt starts at byte 12; its 8 header and 16 body bytes put the next chunk at 36;
    // and data with 8 + 4 bytes ends at 48.
    const std::string fmt = Chunk("fmt ", FmtBody({}));
    const std::string data = Chunk("data", Samples({1, 2}));
    // Some entries need care. The explicit length 11 keeps the zeros inside the literal. Zero
    // channels sets a block align of 2, since the computed one would be 0 as well. The oversized
    // data chunk is written by hand because Chunk would store the true size. Three samples are 6
    // bytes, one and a half stereo frames.
    return {
        {"truncated header", std::string("RIFF\x10\0\0\0WAV", 11), "truncated header: 11 bytes"},
        {"empty file", "", "truncated header: 0 bytes"},
        {"not RIFF", "RIFX" + U32(4) + "WAVE", "starts with 'RIFX' instead of 'RIFF'"},
        {"not WAVE", Riff(fmt + data, "AVI "), "RIFF type 'AVI ' instead of 'WAVE'"},
        {"float samples", Riff(Chunk("fmt ", FmtBody({.tag = 3, .bits = 32})) + data),
         "fmt chunk at byte 12: format tag 3 (IEEE float) is not PCM"},
        {"extensible, not PCM", Riff(Chunk("fmt ", FmtBody({.tag = 0xFFFE}) + U16(22) + U16(16) + U32(4) + U16(3) +
                                                       std::string(14, '\0')) + data),
         "format tag 3 (IEEE float)"},
        {"8-bit", Riff(Chunk("fmt ", FmtBody({.bits = 8})) + data), "8-bit samples; only 16-bit PCM"},
        {"zero channels", Riff(Chunk("fmt ", FmtBody({.channels = 0, .blockAlign = 2})) + data), "0 channels"},
        {"three channels", Riff(Chunk("fmt ", FmtBody({.channels = 3})) + data), "3 channels"},
        {"zero sample rate", Riff(Chunk("fmt ", FmtBody({.rate = 0})) + data), "sample rate 0 Hz"},
        {"block align", Riff(Chunk("fmt ", FmtBody({.blockAlign = 4})) + data), "block align 4"},
        {"short fmt chunk", Riff(Chunk("fmt ", FmtBody({}).substr(0, 14)) + data), "is 14 bytes long"},
        {"no fmt chunk", Riff(data), "no 'fmt ' chunk"},
        {"no data chunk", Riff(fmt), "no 'data' chunk"},
        {"data chunk past the end", Riff(fmt + "data" + U32(1000) + Samples({1, 2, 3, 4})),
         "'data' chunk at byte 36 claims 1000 bytes but the file ends after 8"},
        {"truncated chunk header", Riff(fmt + data + "LIS"), "truncated chunk header at byte 48"},
        {"half a stereo frame", Riff(Chunk("fmt ", FmtBody({.channels = 2})) + Chunk("data", Samples({1, 2, 3}))),
         "holds 6 bytes, not a whole number of 4-byte frames"},
    };
}

TEST(WavReading, BrokenFilesFailNamingTheFileAndTheProblem) {
    for (const BrokenWav& broken : BrokenWavs()) {
        SCOPED_TRACE(broken.what);
        try {
            ParseWav(broken.bytes, "sounds/broken.wav");
            // Reached only if parsing succeeds. ADD_FAILURE records the failure without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "read without an error";
        } catch (const AudioError& error) {
            // The text carries the file name as a prefix, while File() returns the name alone for
            // callers that need it separately.
            EXPECT_THAT(error.what(), StartsWith("sounds/broken.wav: "));
            EXPECT_THAT(error.what(), HasSubstr(broken.message));
            EXPECT_EQ(error.File(), "sounds/broken.wav");
        }
    }
}

TEST(WavReading, MissingFileNamesIt) {
    storage_test::TempFolder folder;
    const auto file = folder / "absent.wav";
    try {
        ReadWav(file);
        ADD_FAILURE() << "read without an error";
    } catch (const AudioError& error) {
        EXPECT_THAT(error.what(), StartsWith(file.string() + ": cannot open"));
    }
}

TEST(AudioClipLoading, NamedAfterTheFileWithLengthInSeconds) {
    storage_test::TempFolder folder;
    struct Case {
        const char* file;
        int channels;
        int rate;
        std::size_t frames;
        double seconds;
    };
    // Length is frames divided by sample rate, and the channel count plays no part: 44100 stereo
    // frames at 22050 Hz last 2 s. A file with no frames is valid and has length 0.
    for (const Case& c : {Case{"Half.wav", 1, 44100, 22050, 0.5}, Case{"Two.wav", 2, 22050, 44100, 2.0},
                          Case{"Empty.wav", 1, 8000, 0, 0.0}}) {
        SCOPED_TRACE(c.file);
        PcmSound sound;
        sound.channels = c.channels;
        sound.sampleRate = c.rate;
        // Samples are stored per channel, so Two.wav needs 44100 * 2 = 88200 of them.
        sound.samples.assign(c.frames * static_cast<std::size_t>(c.channels), 100);
        WriteWav(folder / c.file, sound);

        const auto clip = AudioClip::Load(folder / c.file);
        EXPECT_EQ(clip->Name(), std::filesystem::path(c.file).stem());
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->SampleRate(), c.rate);
        EXPECT_EQ(clip->FrameCount(), c.frames);
        EXPECT_DOUBLE_EQ(clip->Length(), c.seconds);
    }
}

TEST(AudioClipLoading, BrokenFileIsAnAudioError) {
    storage_test::TempFolder folder;
    // The file has 24-bit samples and also lacks a data chunk, so the test fixes the type of the
    // exception and not which problem gets reported.
    folder.Write("Bad.wav", Riff(Chunk("fmt ", FmtBody({.bits = 24}))));
    EXPECT_THROW(AudioClip::Load(folder / "Bad.wav"), AudioError);
}

} // namespace
} // namespace platform
