// Source timing on the silent device: the game relies on it to know when a sound has finished.
#include "platform/audio/audio_device.h"

#include "platform/audio/clip_fixture.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using audio_test::ClipOfLength;

// Gives the tests a fresh silent device with one source. Members are initialised in declaration
// order and the source is created from the device, so the device has to stay declared first. Tests
// move time by passing seconds to Update instead of sleeping.
class SourceTiming : public ::testing::Test {
protected:
    std::unique_ptr<AudioDevice> device = AudioDevice::Open({.silent = true});
    AudioSource source = device->CreateSource();
};

TEST_F(SourceTiming, PlaysForTheClipLengthAtItsPitch) {
    struct Case {
        float pitch;
        double lasts;  // seconds of device time
    };
    for (const Case& c : {Case{1.0f, 1.0}, Case{2.0f, 0.5}, Case{0.5f, 2.0}, Case{1.25f, 0.8}}) {
        SCOPED_TRACE(c.pitch);
        source.SetClip(ClipOfLength(1.0));
        source.SetPitch(c.pitch);
        source.Play();
        EXPECT_TRUE(source.Playing());
        EXPECT_DOUBLE_EQ(source.Time(), 0.0);

        // Time is the position in the clip, not elapsed device time. At pitch 2 the clip lasts 0.5
        // s, so half of that, 0.25 s of updates, must read as 0.5.
        device->Update(c.lasts * 0.5);
        EXPECT_TRUE(source.Playing());
        EXPECT_NEAR(source.Time(), 0.5, 1e-9);

        // This stops 1 ms short of the end and the next step goes 1 ms past it, which pins the
        // ending from both sides.
        device->Update(c.lasts * 0.5 - 0.001);
        EXPECT_TRUE(source.Playing());
        device->Update(0.002);
        EXPECT_FALSE(source.Playing());
        EXPECT_DOUBLE_EQ(source.Time(), 0.0);
    }
}

TEST_F(SourceTiming, EndsOnTheFrameItsLengthIsReached) {
    struct Case {
        double length;
        float frameTime;  // the game's frame times are floats
        int frames;
    };
    // Float frame times do not add up exactly. Ten steps of 0.02f come to about 0.1999999955, just
    // short of 0.2, yet the sound must end on frame 10 and not on frame 11. The end test therefore
    // has to allow for rounding.
    for (const Case& c : {Case{0.5, 1.0f / 60.0f, 30}, Case{1.0, 1.0f / 60.0f, 60}, Case{0.3, 1.0f / 30.0f, 9},
                          Case{0.7, 0.1f, 7}, Case{0.2, 0.02f, 10}}) {
        SCOPED_TRACE(c.length);
        source.SetClip(ClipOfLength(c.length));
        source.Play();
        int frames = 0;
        // The cap turns a source that never ends into a wrong frame count instead of a hanging
        // test.
        while (source.Playing() && frames < 1000) {
            device->Update(c.frameTime);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(SourceTiming, LoopingKeepsPlayingAndWrapsTheTime) {
    source.SetClip(ClipOfLength(1.0));
    source.SetLoop(true);
    source.Play();
    // A single step covers three whole passes and a quarter, so wrapping must remove several clip
    // lengths at once, not just one.
    device->Update(3.25);
    EXPECT_TRUE(source.Playing());
    EXPECT_NEAR(source.Time(), 0.25, 1e-9);

    // Ending the loop lets the current pass finish.
    source.SetLoop(false);
    // The position goes from 0.25 to 0.95, still inside the pass. The next 0.1 s crosses 1.0 and
    // ends the sound because it no longer wraps.
    device->Update(0.7);
    EXPECT_TRUE(source.Playing());
    EXPECT_NEAR(source.Time(), 0.95, 1e-9);
    device->Update(0.1);
    EXPECT_FALSE(source.Playing());
}

TEST_F(SourceTiming, LoopingAfterTheEndDoesNotRevive) {
    source.SetClip(ClipOfLength(1.0));
    source.Play();
    device->Update(1.5);
    // The clip ended at 1.0 of the 1.5 s. If looping were applied to the old start time, the
    // position would wrap to 0.5 and the sound would seem to play again.
    source.SetLoop(true);
    EXPECT_FALSE(source.Playing());
}

TEST_F(SourceTiming, PlayRestartsFromTheBeginning) {
    source.SetClip(ClipOfLength(1.0));
    source.Play();
    device->Update(0.75);
    // Without a real restart the two steps would add up to 1.5 s, and the source would have ended
    // by the check below.
    source.Play();
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
    device->Update(0.75);
    EXPECT_TRUE(source.Playing()) << "the restart gets the full length again";
    EXPECT_NEAR(source.Time(), 0.75, 1e-9);
}

TEST_F(SourceTiming, StopStopsAndPlayStartsAgain) {
    source.SetClip(ClipOfLength(1.0));
    source.SetLoop(true);
    source.Play();
    device->Update(0.3);
    // The source loops, so it could not have ended by itself; what the checks see is the effect of
    // Stop, and a later Update must not undo it.
    source.Stop();
    EXPECT_FALSE(source.Playing());
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
    device->Update(5.0);
    EXPECT_FALSE(source.Playing());

    source.Play();
    EXPECT_TRUE(source.Playing());
}

TEST_F(SourceTiming, PitchPersistsAcrossPlaysAndChangesMidway) {
    source.SetClip(ClipOfLength(1.0));
    source.SetPitch(2.0f);
    source.Play();
    device->Update(1.0);
    EXPECT_FALSE(source.Playing());

    source.Play();
    EXPECT_FLOAT_EQ(source.Pitch(), 2.0f);
    device->Update(0.25);  // half the clip at double speed
    // Progress made at the old pitch is kept, 0.25 s * 2 = 0.5, and only the time after this call
    // runs at the new one.
    source.SetPitch(0.5f);
    device->Update(0.5);   // a quarter more at half speed
    EXPECT_NEAR(source.Time(), 0.75, 1e-9);
    // The last quarter of the clip takes 0.5 s at half speed, so 0.49 s stays just short and 0.02
    // s more ends it.
    device->Update(0.49);
    EXPECT_TRUE(source.Playing());
    device->Update(0.02);
    EXPECT_FALSE(source.Playing());
}

TEST_F(SourceTiming, ZeroOrNegativePitchHoldsTheSoundStill) {
    for (float pitch : {0.0f, -1.0f, std::nanf("")}) {
        SCOPED_TRACE(pitch);
        source.SetClip(ClipOfLength(1.0));
        // Pitch persists from one pass to the next. Without this reset the second pass would start
        // already held and never reach 0.4.
        source.SetPitch(1.0f);
        source.Play();
        device->Update(0.4);
        source.SetPitch(pitch);
        device->Update(10.0);
        // A held sound still counts as playing, so code that waits for it to finish waits until
        // the pitch is positive again or the source is stopped. Negative pitch does not play
        // backward.
        EXPECT_TRUE(source.Playing());
        EXPECT_NEAR(source.Time(), 0.4, 1e-9);
    }
}

TEST_F(SourceTiming, NothingPlaysWithoutAClipOrWithAnEmptyOne) {
    source.Play();
    EXPECT_FALSE(source.Playing());
    source.SetClip(ClipOfLength(0.0));
    source.Play();
    EXPECT_FALSE(source.Playing());
}

TEST_F(SourceTiming, ChangingTheClipStops) {
    source.SetClip(ClipOfLength(1.0));
    source.Play();
    // A new clip does not take over the running playback; Play has to be called again.
    source.SetClip(ClipOfLength(2.0));
    EXPECT_FALSE(source.Playing());
}

TEST_F(SourceTiming, BackwardAndNaNStepsAreIgnored) {
    source.SetClip(ClipOfLength(1.0));
    source.Play();
    device->Update(0.5);
    device->Update(-0.4);
    // A NaN added to the clock would make every later time NaN as well, so the step must be
    // dropped before it is added. The backward step must not pull the clock back to 0.1 either.
    device->Update(std::nan(""));
    EXPECT_NEAR(source.Time(), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(device->Clock(), 0.5);
}

TEST_F(SourceTiming, SourcesOutliveTheirDevice) {
    source.SetClip(ClipOfLength(1.0));
    source.Play();
    // The source must still answer and accept Stop once the device is gone, so owners may destroy
    // the two in either order.
    device.reset();
    EXPECT_TRUE(source.Playing());
    source.Stop();
    EXPECT_FALSE(source.Playing());
}

TEST_F(SourceTiming, MovedSourceKeepsItsState) {
    source.SetClip(ClipOfLength(1.0));
    source.SetVolume(0.25f);
    source.Play();
    device->Update(0.5);
    AudioSource moved = std::move(source);
    EXPECT_TRUE(moved.Playing());
    EXPECT_NEAR(moved.Time(), 0.5, 1e-9);
    EXPECT_FLOAT_EQ(moved.Volume(), 0.25f);
}

TEST(AudioSourceSettings, VolumeIsClampedAndTheRestReadsBackAsSet) {
    auto device = AudioDevice::Open({.silent = true});
    AudioSource source = device->CreateSource();
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
    EXPECT_FLOAT_EQ(source.Pitch(), 1.0f);
    EXPECT_FALSE(source.Loop());
    EXPECT_FALSE(source.Spatial());

    // Volume is limited to 0 through 1. NaN needs its own handling because comparisons with it are
    // false and a plain clamp would pass it on; here it reads back as silence.
    for (auto [set, read] : {std::pair{0.5f, 0.5f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {std::nanf(""), 0.0f}}) {
        source.SetVolume(set);
        EXPECT_FLOAT_EQ(source.Volume(), read) << set;
    }
    // The setter keeps a negative pitch as given; holding the sound still is left to playback.
    source.SetPitch(-0.5f);
    EXPECT_FLOAT_EQ(source.Pitch(), -0.5f);
    source.SetSpatial(true);
    source.SetPosition({1, 2, 3});
    EXPECT_TRUE(source.Spatial());
    EXPECT_EQ(source.Position(), Vector3(1, 2, 3));
}

} // namespace
} // namespace platform
