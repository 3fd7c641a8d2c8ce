/*
 * Decibel conversion and the mixer's volume rules are checked here, first on a standalone
 * AudioMixer and then through sources on a silent AudioDevice. A volume goes in by name in
 * decibels, is held between -80 and 20, and comes out as a linear gain: from MasterGain, through
 * the callback given to the constructor, or multiplied into a source's OutputGain. Failed lookups
 * and refused values answer with false or nullopt, so the tests check both the return value and
 * that the earlier state survived.
 */
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/decibels.h"
#include "platform/log/capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace platform {
namespace {

// The gain is 10 to the power dB / 20, so -6 dB gives 10^-0.3 = 0.501187 and every 20 dB step is a
// factor of ten.
TEST(Decibels, ConvertToGainAndBack) {
    struct Case {
        float decibels;
        float gain;
    };
    for (const Case& c : {Case{0.0f, 1.0f}, Case{-6.0f, 0.501187f}, Case{-20.0f, 0.1f}, Case{-40.0f, 0.01f},
                          Case{-80.0f, 1e-4f}, Case{20.0f, 10.0f}}) {
        SCOPED_TRACE(c.decibels);
        // The tolerance scales with the gain. At -80 dB it is 1e-9, whereas a fixed 1e-5 would
        // accept an error of ten percent.
        EXPECT_NEAR(DecibelsToGain(c.decibels), c.gain, c.gain * 1e-5f);
        EXPECT_NEAR(GainToDecibels(c.gain), c.decibels, 1e-4f);
    }
    // Zero has no finite logarithm, so the conversion needs a floor. A gain of 1e-9 would be -180
    // dB and must land on the same floor.
    EXPECT_FLOAT_EQ(GainToDecibels(0.0f), kSilentDecibels);
    EXPECT_FLOAT_EQ(GainToDecibels(1e-9f), kSilentDecibels);
}

TEST(AudioMixer, VolumeIsSetAndReadBackByName) {
    std::vector<float> heard;
    AudioMixer mixer([&](float gain) { heard.push_back(gain); });
    EXPECT_EQ(mixer.Parameter("Volume"), 0.0f);
    EXPECT_FLOAT_EQ(mixer.MasterGain(), 1.0f);

    EXPECT_TRUE(mixer.SetParameter("Volume", -20.0f));
    EXPECT_EQ(mixer.Parameter("Volume"), -20.0f);
    EXPECT_NEAR(mixer.MasterGain(), 0.1f, 1e-6f);
    // One entry shows that constructing the mixer reported nothing and that one change reports
    // once, as a linear gain rather than in decibels.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0], 0.1f, 1e-6f);

    EXPECT_TRUE(mixer.SetParameter("Volume", -80.0f));
    EXPECT_NEAR(mixer.MasterGain(), 1e-4f, 1e-9f);
}

TEST(AudioMixer, VolumeIsClampedToTheMixerRange) {
    AudioMixer mixer;
    // Minus infinity is clamped and accepted like any other low value; NaN is the one that gets
    // refused, as the next test shows.
    for (auto [set, read] : {std::pair{-200.0f, -80.0f}, {-INFINITY, -80.0f}, {35.0f, 20.0f}, {-12.5f, -12.5f}}) {
        EXPECT_TRUE(mixer.SetParameter("Volume", set));
        EXPECT_EQ(mixer.Parameter("Volume"), read) << set;
    }
}

TEST(AudioMixer, UnknownNamesAndNaNFailWithoutChangingAnything) {
    int changes = 0;
    AudioMixer mixer([&](float) { ++changes; });
    ASSERT_TRUE(mixer.SetParameter("Volume", -10.0f));
    // The setup call above has already been counted, so the counter restarts here; otherwise the
    // final check would see 1.
    changes = 0;

    // Names must match exactly: a different case, a trailing space and an empty string all miss.
    for (const char* name : {"volume", "Volume ", "", "Music"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(mixer.SetParameter(name, -40.0f));
        EXPECT_EQ(mixer.Parameter(name), std::nullopt);
    }
    EXPECT_FALSE(mixer.SetParameter("Volume", std::nanf("")));
    EXPECT_EQ(mixer.Parameter("Volume"), -10.0f);
    EXPECT_EQ(changes, 0);
}

TEST(AudioMixer, DeviceMixerStartsAtFullVolume) {
    auto device = AudioDevice::Open({.silent = true});
    EXPECT_EQ(device->Mixer().Parameter("Volume"), 0.0f);
    EXPECT_TRUE(device->Mixer().SetParameter("Volume", -80.0f));
    EXPECT_EQ(device->Mixer().Parameter("Volume"), -80.0f);
}

TEST(AudioMixer, GroupsAreFoundByNameUnderTheMaster) {
    AudioMixer mixer;
    // The master group exists without being added and answers to both the empty name and "Master".
    // That is why AddGroup must refuse both names below.
    EXPECT_EQ(mixer.FindGroup(""), AudioMixer::kMasterGroup);
    EXPECT_EQ(mixer.FindGroup("Master"), AudioMixer::kMasterGroup);
    EXPECT_TRUE(mixer.AddGroup("Effects"));
    EXPECT_FALSE(mixer.AddGroup("Effects")) << "names are unique";
    EXPECT_FALSE(mixer.AddGroup("Master"));
    EXPECT_FALSE(mixer.AddGroup(""));
    EXPECT_EQ(mixer.FindGroup("Effects"), 1u);
    EXPECT_EQ(mixer.FindGroup("Music"), std::nullopt);

    EXPECT_TRUE(mixer.SetGroupVolume("Effects", -200.0f));
    EXPECT_EQ(mixer.GroupVolume("Effects"), -80.0f) << "clamped like Volume";
    EXPECT_FALSE(mixer.SetGroupVolume("Music", -6.0f));
    EXPECT_FALSE(mixer.SetGroupVolume("Effects", std::nanf("")));
    EXPECT_EQ(mixer.Parameter("Effects"), std::nullopt) << "only the master's volume is exposed";
}

// What each source is heard at, on the silent device: its volume, its group's and the master's.
TEST(AudioMixer, VolumeReachesEverySourceThroughItsGroup) {
    auto device = AudioDevice::Open({.silent = true});
    AudioMixer& mixer = device->Mixer();
    ASSERT_TRUE(mixer.AddGroup("Effects"));
    ASSERT_TRUE(mixer.SetGroupVolume("Effects", -20.0f));
    AudioSource plain = device->CreateSource();
    plain.SetVolume(0.5f);
    AudioSource effect = device->CreateSource();
    EXPECT_TRUE(effect.SetOutputGroup("Effects"));
    EXPECT_EQ(effect.OutputGroup(), "Effects");

    struct Case {
        float volume;  // dB
        float plain, effect;
    };
    // Expected gains are products. At -20 dB the plain source gives 0.5 * 0.1 = 0.05, and the
    // effect gives 1 * 0.1 (group) * 0.1 (master) = 0.01. The last row returns to 0 dB after -80
    // to show that nothing accumulates and that near silence can be undone.
    for (const Case& c : {Case{0.0f, 0.5f, 0.1f}, Case{-20.0f, 0.05f, 0.01f}, Case{-80.0f, 0.5e-4f, 1e-5f},
                          Case{0.0f, 0.5f, 0.1f}}) {
        SCOPED_TRACE(c.volume);
        ASSERT_TRUE(mixer.SetParameter("Volume", c.volume));
        EXPECT_NEAR(plain.OutputGain(), c.plain, c.plain * 1e-4f);
        EXPECT_NEAR(effect.OutputGain(), c.effect, c.effect * 1e-4f);
    }

    // A source made after the change, and one moved elsewhere, still hear the mixer.
    ASSERT_TRUE(mixer.SetParameter("Volume", -80.0f));
    AudioSource late = device->CreateSource();
    AudioSource moved = std::move(effect);
    EXPECT_NEAR(late.OutputGain(), 1e-4f, 1e-8f);
    // The move has to carry the group along: 0.1 from "Effects" times 1e-4 from the master is
    // 1e-5, while a source that lost its group would read 1e-4 like the late one.
    EXPECT_NEAR(moved.OutputGain(), 1e-5f, 1e-9f);
}

TEST(AudioMixer, AnUnknownGroupPlaysThroughTheMaster) {
    auto device = AudioDevice::Open({.silent = true});
    ASSERT_TRUE(device->Mixer().AddGroup("Music"));
    ASSERT_TRUE(device->Mixer().SetGroupVolume("Music", -6.0f));
    AudioSource source = device->CreateSource();
    source.SetOutputGroup("Music");
    // Capturing starts after the valid group was set, so the single warning expected below belongs
    // to the failing call.
    console::LogCapture capture;
    EXPECT_FALSE(source.SetOutputGroup("Musik"));
    const std::vector<std::string> warnings = capture.Messages(LogKind::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no mixer group 'Musik'"), std::string::npos) << warnings[0];
    // A failed call does not leave the source in "Music". The group name becomes empty, and the
    // gain goes from about 0.5 at -6 dB back to 1.
    EXPECT_EQ(source.OutputGroup(), "");
    EXPECT_FLOAT_EQ(source.OutputGain(), 1.0f);
}

TEST(AudioSource, PlainSoundsDoNotFadeAndRolloffValuesAreKeptSane) {
    auto device = AudioDevice::Open({.silent = true});
    AudioSource source = device->CreateSource();
    EXPECT_FALSE(source.Spatial()) << "plain by default, and plain sounds never fade";
    EXPECT_EQ(source.Rolloff(), 1.0f) << "the fading a spatial source gets";

    // The arguments are rolloff, minimum and maximum distance. Negative values and NaN become 0,
    // and a maximum below the minimum is raised to it, so 4 and 2 read back as 4 and 4.
    source.SetRolloff(-2.0f, std::nanf(""), -1.0f);
    EXPECT_EQ(source.Rolloff(), 0.0f);
    EXPECT_EQ(source.MinDistance(), 0.0f);
    EXPECT_EQ(source.MaxDistance(), 0.0f);
    source.SetRolloff(0.5f, 4.0f, 2.0f);
    EXPECT_EQ(source.MaxDistance(), 4.0f) << "never nearer than the full-volume distance";
}

} // namespace
} // namespace platform
