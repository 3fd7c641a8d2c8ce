// The committed sounds in assets/sounds are what the generator makes, and usable by the game.
#include "platform/audio/audio_clip.h"
#include "sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace soundgen {
namespace {

// Points into the source tree given by the build, so the committed files themselves are checked.
std::filesystem::path SoundFolder() { return std::filesystem::path(CORVANE_SOURCE_DIR) / "assets" / "sounds"; }

std::string ReadBytes(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on platforms that translate line ends in text files.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class GameSoundsTest : public ::testing::Test {
protected:
    // The sounds are generated once and shared by all tests of the suite, which only read them.
    static void SetUpTestSuite() { sounds = new std::vector<NamedSound>(GameSounds()); }
    static void TearDownTestSuite() { delete sounds; }
    // The name must be one of the generated sounds, because the search result is dereferenced
    // directly.
    static const NamedSound& Find(const std::string& name) {
        return *std::find_if(sounds->begin(), sounds->end(), [&](const NamedSound& s) { return s.name == name; });
    }
    static std::vector<NamedSound>* sounds;
};

std::vector<NamedSound>* GameSoundsTest::sounds = nullptr;

// The names the game's sound sets and effects look up.
TEST_F(GameSoundsTest, HasEveryNameTheGamePlays) {
    std::set<std::string> names;
    for (const NamedSound& s : *sounds) names.insert(s.name);
    const std::set<std::string> expected{"Shoot",    "Metall",   "Pain_1",   "Pain_2",   "Pain_3", "Pain_4", "Pain_5",
                                         "Pain_6",   "Pain_7",   "Steklo_1", "Steklo_2", "Steklo_3", "Steklo_4",
                                         "Steklo_5", "Click",    "Coin",     "Win",      "Fail",   "Pop",    "Hit"};
    EXPECT_EQ(names, expected);
    // The set drops repeated names, so a duplicate shows up as fewer names than sounds.
    EXPECT_EQ(names.size(), sounds->size()) << "a name appears twice";
}

TEST_F(GameSoundsTest, CommittedFilesAreTheGeneratorsOutput) {
    std::uintmax_t total = 0;
    for (const NamedSound& s : *sounds) {
        SCOPED_TRACE(s.name);
        const auto file = SoundFolder() / (s.name + ".wav");
        // Stops here for a missing file, as file_size below would throw on it.
        ASSERT_TRUE(std::filesystem::exists(file)) << "run soundgen and commit assets/sounds";
        // Every byte must match, so the generator has to give the same samples on each run.
        // Comparing inside EXPECT_TRUE makes a failure print the hint and not two whole files.
        EXPECT_TRUE(ReadBytes(file) == platform::EncodeWav(s.sound)) << "stale file: run soundgen and commit it";
        total += std::filesystem::file_size(file);
    }
    // A limit of 2 MiB on all the files together, not on each.
    EXPECT_LT(total, 2u * 1024 * 1024);

    // A sound dropped from the generator must not linger in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(SoundFolder())) {
        // Only the stem is compared, so any other file put in this folder fails the test unless it
        // shares a sound's name.
        const std::string stem = entry.path().stem().string();
        EXPECT_TRUE(std::any_of(sounds->begin(), sounds->end(), [&](const NamedSound& s) { return s.name == stem; }))
            << entry.path() << " is not made by the generator";
    }
}

TEST_F(GameSoundsTest, LoadAsShortAudibleMonoClips) {
    for (const NamedSound& s : *sounds) {
        SCOPED_TRACE(s.name);
        // Goes through the game's own loader, so these checks cover the committed files and not
        // the samples in memory.
        const auto clip = platform::AudioClip::Load(SoundFolder() / (s.name + ".wav"));
        EXPECT_EQ(clip->Name(), s.name);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_EQ(clip->SampleRate(), 44100);
        EXPECT_GT(clip->Length(), 0.02);
        EXPECT_LE(clip->Length(), 1.0);

        const auto& samples = clip->Sound().samples;
        int peak = 0;
        // Widened to int because the lowest sample, -32768, has no positive counterpart in 16
        // bits. It counts as 32768 and so as clipped.
        for (std::int16_t v : samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 32767 / 2) << "too quiet";
        EXPECT_LT(peak, 32767) << "clipped";
        // Ends at rest: a sound that stops mid-wave clicks.
        EXPECT_LT(std::abs(static_cast<int>(samples.back())), 64);
        // The same holds for the start: 64 is about 0.2 percent of full scale.
        EXPECT_LT(std::abs(static_cast<int>(samples.front())), 64);
    }
}

TEST_F(GameSoundsTest, VariantsAreNotCopiesOfEachOther) {
    const auto distinct = [](const std::string& prefix, int count, bool lengthsToo) {
        for (int a = 1; a <= count; ++a) {
            // Starting at a + 1 compares each pair once and never a sound with itself: 7 variants
            // make 21 pairs, 5 make 10.
            for (int b = a + 1; b <= count; ++b) {
                const auto& first = Find(prefix + std::to_string(a)).sound;
                const auto& second = Find(prefix + std::to_string(b)).sound;
                EXPECT_NE(first.samples, second.samples) << prefix << a << " and " << prefix << b;
                if (lengthsToo) {
                    EXPECT_NE(first.FrameCount(), second.FrameCount()) << prefix << a << " and " << prefix << b;
                }
            }
        }
    };
    // The Pain variants must differ in length too; for Steklo different samples are enough.
    distinct("Pain_", 7, true);
    distinct("Steklo_", 5, false);
}

} // namespace
} // namespace soundgen
