#include "platform/audio/audio_device.h"

#include "platform/audio/clip_fixture.h"
#include "platform/log/capture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

using audio_test::ClipOfLength;
using ::testing::HasSubstr;

TEST(AudioDevice, SilentWhenAskedWithoutAWarning) {
    console::LogCapture log;
    auto device = AudioDevice::Open({.silent = true});
    EXPECT_TRUE(device->Silent());
    EXPECT_EQ(device->OutputName(), "silent");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AudioDevice, MissingOutputFallsBackToSilentAndSaysSoOnce) {
    console::LogCapture log;
    auto device = AudioDevice::Open({.output = "no-such-output"});
    EXPECT_TRUE(device->Silent());

    // Using the silent device afterwards adds nothing to the log.
    AudioSource source = device->CreateSource();
    source.SetClip(ClipOfLength(0.5));
    source.Play();
    // One step of a second goes right past the end of the 0.5 s clip, so finishing a sound is
    // covered as well.
    device->Update(1.0);
    device->Mixer().SetParameter("Volume", -10.0f);

    const auto warnings = log.Messages(LogKind::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("no sound output named 'no-such-output'"));
    EXPECT_THAT(warnings[0], HasSubstr("without sound"));
    // Counts lines of every kind, so an extra message that is not a warning would fail here too.
    EXPECT_EQ(log.Lines().size(), 1u);
}

// The same script of calls gives the same answers on a real output and on the silent one.
TEST(AudioDevice, RealAndSilentOutputsKeepTheSameTiming) {
    console::LogCapture log;
    auto real = AudioDevice::Open();
    // If this device had fallen back to silence, the test would compare silent with silent and
    // prove nothing.
    ASSERT_FALSE(real->Silent()) << "OpenAL's null driver should open";
    auto silent = AudioDevice::Open({.silent = true});

    const auto shortClip = ClipOfLength(0.4, "short");
    const auto loopClip = ClipOfLength(0.25, "loop");
    struct Pair {
        AudioSource real;
        AudioSource silent;
    };
    Pair once{real->CreateSource(), silent->CreateSource()};
    Pair looping{real->CreateSource(), silent->CreateSource()};
    for (AudioSource* s : {&once.real, &once.silent}) {
        // At pitch 1.5 the 0.4 s clip lasts about 0.267 s, or 16 frames. It has ended by frame 20,
        // so the Play there starts a stopped source again.
        s->SetClip(shortClip);
        s->SetPitch(1.5f);
        s->SetSpatial(true);
        s->SetPosition({1, 0, 2});
        s->Play();
    }
    for (AudioSource* s : {&looping.real, &looping.silent}) {
        s->SetClip(loopClip);
        s->SetLoop(true);
        s->SetVolume(0.5f);
        s->Play();
    }
    // Set on the real device alone: the listener and the volume must have no effect on timing.
    real->Listener().SetPosition({0, 1, -5});
    real->Mixer().SetParameter("Volume", -6.0f);

    // Forty frames are about 0.67 s, enough for the 0.25 s loop to wrap twice.
    for (int frame = 0; frame < 40; ++frame) {
        real->Update(1.0f / 60.0f);
        silent->Update(1.0f / 60.0f);
        ASSERT_EQ(once.real.Playing(), once.silent.Playing()) << frame;
        // Compared exactly, with no tolerance, so both devices must arrive at the very same number
        // for the same steps.
        ASSERT_EQ(once.real.Time(), once.silent.Time()) << frame;
        ASSERT_EQ(looping.real.Time(), looping.silent.Time()) << frame;
        if (frame == 20) {
            once.real.Play();
            once.silent.Play();
        }
    }
    EXPECT_TRUE(looping.real.Playing());
    EXPECT_TRUE(log.Messages(LogKind::Warning).empty());
}

TEST(AudioDevice, RealOutputSurvivesClipsAndDeviceGoingFirst) {
    auto device = AudioDevice::Open();
    AudioSource source = device->CreateSource();
    source.SetClip(ClipOfLength(0.5, "first"));
    source.Play();
    source.SetClip(ClipOfLength(0.5, "second"));  // the first clip is gone now; its upload goes later
    source.Play();
    AudioSource other = device->CreateSource();
    other.SetClip(source.Clip());
    other.Play();
    // The sources outlive their device here, and both must still answer calls and count as
    // playing.
    device.reset();
    EXPECT_TRUE(source.Playing());
    EXPECT_TRUE(other.Playing());
}

TEST(AudioListener, KeepsPositionAndFacing) {
    auto device = AudioDevice::Open({.silent = true});
    AudioListener& listener = device->Listener();
    EXPECT_EQ(listener.Forward(), Vector3::forward);
    EXPECT_EQ(listener.Up(), Vector3::up);

    listener.SetPosition({3, 4, 5});
    // Neither vector has length 1; they are read back as unit vectors.
    listener.SetOrientation({0, 0, -2}, {0, 3, 0});
    EXPECT_EQ(listener.Position(), Vector3(3, 4, 5));
    EXPECT_EQ(listener.Forward(), Vector3::back);
    EXPECT_EQ(listener.Up(), Vector3::up);

    // The two directions are handled apart: the zero forward is ignored while the new up is still
    // taken.
    listener.SetOrientation(Vector3::zero, Vector3::right);
    EXPECT_EQ(listener.Forward(), Vector3::back) << "a zero direction keeps the old one";
    EXPECT_EQ(listener.Up(), Vector3::right);
}

} // namespace
} // namespace platform
